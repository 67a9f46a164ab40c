#pragma once
// Batteries that die at night: from a given day on, each night a chance that the flashlight's
// batteries are used up, told to the player on the action screen's notification box.
#include "core/MultipleRemaining.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GenericActionHandler;

class BreakOnRandomNight : public Engine::Component {
public:
    static constexpr const char* BATTERIES_DEAD_NOTICE =
        "我醒来试着用手电筒。。。看起来我的电池用完了.";

    GenericActionHandler* actionHandler = nullptr;
    MultipleRemaining* daysSurvived = nullptr;
    MultipleRemaining* itemToLose = nullptr;
    MultipleRemaining* itemToGain = nullptr;  // optional
    int breakOnDay = 3;
    int chanceOfBreaking = 75;  // of a draw of 0 to 99

    static void Reflect(Engine::TypeInfo<BreakOnRandomNight>& type);

private:
    void OnNightBegins();
};

}  // namespace TarnwickGame
