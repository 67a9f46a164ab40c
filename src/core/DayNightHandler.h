#pragma once
// Switches the camp screens through the day: the evening background, the night's resting and
// night containers, the sunrise, and the day count in the title at daybreak.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class MultipleRemaining;

class DayNightHandler : public Engine::Component {
public:
    Engine::SceneObject* eveningBackgroundGO = nullptr;
    Engine::SceneObject* RestingContainerGO = nullptr;
    Engine::SceneObject* NightContainerGO = nullptr;
    Engine::SceneObject* SunRiseContainerGO = nullptr;
    Engine::Text* DayCountTitleText = nullptr;
    MultipleRemaining* daysSurvived = nullptr;
    MultipleRemaining* statHungerCounter = nullptr;

    static void Reflect(Engine::TypeInfo<DayNightHandler>& type);

private:
    void OnEveningBegins();
    void OnNightBegins();
    void OnNightProgressBarCompleted();
    void OnDayBegins();
};

}  // namespace TarnwickGame
