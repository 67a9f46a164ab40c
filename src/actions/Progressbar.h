#pragma once
// The hour bar: a bar that grows across four seconds, raising three work ticks at positions drawn
// anew each run (so the counters that answer them change in little steps), and then hands the clock
// one hour.
#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/TypeInfo.h"

namespace Engine {
class RectTransform;
}

namespace TarnwickGame {

class Progressbar : public Engine::Component {
public:
    float currentProgress = 1;
    int maxProgress = 400;
    int progressBarHeight = 60;
    float progressbarspeed = 100;
    Engine::RectTransform* rect = nullptr;
    int firstCheck = 0;
    int secondCheck = 0;
    int thirdCheck = 0;
    bool firstCheckDone = false;
    bool secondCheckDone = false;
    bool thirdCheckDone = false;
    bool completed = false;

    static void Reflect(Engine::TypeInfo<Progressbar>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowWidth();
    // Only the first tick still due is looked at, so a long frame raises one tick, not several.
    void CheckNextTick();

    Engine::EventId doingActionId;
    Engine::EventId completedActionId;
};

}  // namespace TarnwickGame
