#pragma once
// Trouble that finds a survivor at work in the wild. After each wood gathering and each
// exploration, from the third day on, something may happen: a major encounter from the second
// week, once more than half the way lies behind and never on the easiest level, or else a minor
// one, whose odds grow with the days but only while the survivor is worn out.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class Encounter;
class GameDifficulty;
class MultipleRemaining;

class EncounterHandler : public Engine::Component {
public:
    static constexpr int MAJOR_DAYS_FROM = 8;
    static constexpr int MAJOR_DAYS_TO = 12;
    static constexpr int MAJOR_UP_TO = 50;  // of a draw of 1 to 99

    Engine::SceneObject* encounterContainer = nullptr;
    Engine::SceneObject* majorEncountersTransform = nullptr;
    MultipleRemaining* encountersHappenedToday = nullptr;
    MultipleRemaining* dayCount = nullptr;
    Engine::SceneObject* encounterScreen = nullptr;
    Engine::Text* encounterDescription = nullptr;
    MultipleRemaining* milesFromSafety = nullptr;
    MultipleRemaining* milesTraveled = nullptr;
    GameDifficulty* difficulty = nullptr;
    MultipleRemaining* majorEncountersHappened = nullptr;
    int dayWhenEncountersStartToHappen = 3;
    MultipleRemaining* energy = nullptr;
    Encounter* encounterToHappen = nullptr;

    static void Reflect(Engine::TypeInfo<EncounterHandler>& type);

    void DoEncounter();
    bool HasEncountersLeftToHappen() const;
    bool MajorEncounterHappens();
    void MinorEncounterHappens();
    int GetOddsOfMinorEncounter() const;
    Encounter* selectRandomEncounter();
    bool EncounterCouldHappen() const;
    void EncounterHappens();

private:
    void OnNightBegins();
    Encounter* RandomChildOf(Engine::SceneObject* container);
};

}  // namespace TarnwickGame
