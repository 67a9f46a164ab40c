#pragma once
// The status line: where the survivor is, which day it is, and the miles: those left to safety
// once the area map is held, otherwise those walked so far.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class MultipleRemaining;
class ScenarioHandler;

class DisplayRemainingTravelProgress : public Engine::Component {
public:
    Engine::Text* currentValueText = nullptr;
    MultipleRemaining* milesFromSafety = nullptr;
    MultipleRemaining* milesTraveled = nullptr;
    MultipleRemaining* daysSurvived = nullptr;
    MultipleRemaining* areaMap = nullptr;
    ScenarioHandler* scenarioHandler = nullptr;

    static void Reflect(Engine::TypeInfo<DisplayRemainingTravelProgress>& type);

    void UpdateTexts();

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
