#pragma once
// The hour bar: a bar that grows across four seconds, raising three work ticks at positions drawn
// anew each run (so the counters that answer them change in little steps), and then hands the clock
// one hour.
#include "actions/GrowingProgressbar.h"
#include "engine/EventBus.h"

namespace TarnwickGame {

class Progressbar : public GrowingProgressbar {
public:
    int firstCheck = 0;
    int secondCheck = 0;
    int thirdCheck = 0;
    bool firstCheckDone = false;
    bool secondCheckDone = false;
    bool thirdCheckDone = false;

    Progressbar() : GrowingProgressbar(Completion::PastEnd) {}

    static void Reflect(Engine::TypeInfo<Progressbar>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    // Only the first tick still due is looked at, so a long frame raises one tick, not several.
    void Grown() override;
    void Completed() override;

private:
    Engine::EventId doingActionId;
    Engine::EventId completedActionId;
};

}  // namespace TarnwickGame
