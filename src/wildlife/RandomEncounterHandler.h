#pragma once
// At most one mishap a day, in answer to a design-time event (gathering, foraging): the more
// tired the survivor, the likelier it is, and one at full strength never meets one. Sits on the
// counter of the mishaps still allowed today, which each dawn gives one again.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class MultipleRemaining;
class RandomEncounter;

class RandomEncounterHandler : public Engine::Component {
public:
    Engine::SceneObject* randomEventPool = nullptr;
    RandomEncounter* currentEncounter = nullptr;
    std::string EventListener;
    MultipleRemaining* energy = nullptr;
    Engine::SceneObject* encounterContainerGO = nullptr;
    Engine::Text* encounterDescription = nullptr;
    Engine::Text* loseResourceText = nullptr;

    static void Reflect(Engine::TypeInfo<RandomEncounterHandler>& type);

    bool RollToSeeIfRandomEncounterHappens();
    void SelectRandomEncounter();
    void DealWithTheEvent();

protected:
    void Awake() override;

private:
    void OnDayBegins();

    MultipleRemaining* eventsToOccurToday = nullptr;
};

}  // namespace TarnwickGame
