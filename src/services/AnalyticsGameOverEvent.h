#pragma once
// The analytics of an ended game by level: how far the survivor came and how long they lasted.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GameDifficulty;
class MultipleRemaining;
class ScenarioHandler;

class AnalyticsGameOverEvent : public Engine::Component {
public:
    MultipleRemaining* milesTraveled = nullptr;
    MultipleRemaining* milesFromSafety = nullptr;
    MultipleRemaining* daysSurvived = nullptr;
    GameDifficulty* difficulty = nullptr;
    ScenarioHandler* scenarioHandler = nullptr;

    static void Reflect(Engine::TypeInfo<AnalyticsGameOverEvent>& type);

private:
    void OnGameOver();
};

}  // namespace TarnwickGame
