#pragma once
// Gathering wood for the fire, an hour's work: by day a few pieces (more with an axe) and now and
// then a piece of hardwood, by night only with a light source and even then little, and in the
// dark a piece at best. A flashlight used in the dark runs flat after enough nights, an axe breaks
// after enough use; neither is taken away here, the events tell the scene to do it.
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class GameDifficulty;
class GameTimeTicks;
class GenericActionHandler;
class MultipleRemaining;

class CollectWoodHandler : public Engine::Component {
public:
    static constexpr int GATHERING_MINUTES = 60;
    static constexpr int FLASHLIGHT_DIES_AFTER_ATTEMPTS = 10;
    static constexpr int AXE_BREAKS_AFTER_ATTEMPTS = 20;
    static constexpr int ODDS_OF_GEAR_GIVING_UP = 5;
    static constexpr int HARDWOOD_ODDS_WHERE_LEFT = 50;
    static constexpr int HARDWOOD_ODDS_ELSEWHERE = 10;
    static constexpr float FOUND_CLIP_EARLIEST = 0.5f;
    static constexpr float FOUND_CLIP_LATEST = 2.0f;

    GenericActionHandler* genericActionHandler = nullptr;
    GameDifficulty* difficulty = nullptr;
    MultipleRemaining* wood = nullptr;
    MultipleRemaining* woodCollectingSpecialItem = nullptr;  // the axe
    std::vector<MultipleRemaining*> lightsources;
    MultipleRemaining* flashlight = nullptr;
    Engine::SoundRef foundHardWoodClip;
    Engine::SoundRef foundWoodClip;
    Engine::SoundRef lookingForWoodClip;
    MultipleRemaining* energy = nullptr;
    MultipleRemaining* woodCollectingAttempts = nullptr;
    MultipleRemaining* woodCollectingAttemptsInTheDarkness = nullptr;
    int oddsOfFindingHardwood = 50;
    MultipleRemaining* hardwood = nullptr;
    MultipleRemaining* hardWoodAvailableInThisLocation = nullptr;
    GameTimeTicks* gametime = nullptr;
    Engine::SceneObject* audioFoundWoodGO = nullptr;
    Engine::SceneObject* audioFoundNothingGO = nullptr;

    static void Reflect(Engine::TypeInfo<CollectWoodHandler>& type);

    void CollectWood();
    void BlockedByBullMoose();

protected:
    void Awake() override;

private:
    // Each returns the pieces it added to the stock.
    int GatherByDay();
    int GatherByNightWithLight();
    int GatherInTheDark();

    bool HasAxe() const;
    // The first light source held, in the order of the list; null when there is none.
    MultipleRemaining* HeldLightsource() const;
    bool GearGivesUp(const MultipleRemaining* gear, const MultipleRemaining* attempts,
                     int afterAttempts);
    void ScheduleFoundClip(const Engine::SoundRef& clip);
    void PlayFoundSound(int gathered);

    GenericActionHandler& Screen() const;
};

}  // namespace TarnwickGame
