#pragma once
// Exploring the place for what it holds for a finder: an hour's search that uses one of a few
// attempts and brings back one thing of the place's find list, and by day, with strength left,
// sometimes a second. In total darkness without a light it is mostly an hour lost.
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class GameTimeTicks;
class GenericActionHandler;
class LightsourceHandler;
class MoveToLocationHandler;
class MultipleRemaining;

class ExploreHandler : public Engine::Component {
public:
    static constexpr int EXPLORING_MINUTES = 60;
    static constexpr int DARKNESS_FAILS_UP_TO = 75;  // of a draw of 1 to 99
    static constexpr int SECOND_FIND_UP_TO = 50;     // of a draw of 1 to 99

    MoveToLocationHandler* moveToLocationHandler = nullptr;
    MultipleRemaining* exploreAttemptsRemaining = nullptr;
    GenericActionHandler* genericActionHandler = nullptr;
    std::vector<Engine::SoundRef> exploreAudioClip;
    Engine::SceneObject* animalsToFish = nullptr;
    Engine::SceneObject* animalsToHunt = nullptr;
    LightsourceHandler* lightsources = nullptr;
    GameTimeTicks* gametime = nullptr;
    MultipleRemaining* energy = nullptr;

    static void Reflect(Engine::TypeInfo<ExploreHandler>& type);

    void Explore();
    std::string GetExploredCompletely() const;
    std::string GetExhausted() const { return std::string(); }

private:
    const Engine::SoundRef& PickClip();
    void Show(const std::string& result, const Engine::SoundRef& clip);
};

}  // namespace TarnwickGame
