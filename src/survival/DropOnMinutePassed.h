#pragma once
// Takes from its counter as game minutes pass. Set to every other minute, it loses one unit on
// each second one-minute step (the first step counts) and half the rate on a long step.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class DropOnMinutePassed : public CounterModifier {
public:
    int reduceRemainingPerMinute = 1;
    bool reduceEveryOtherMinute = false;

    // Steps this short are counted by the turn flag instead of by their length.
    static constexpr int SHORT_STEP_BELOW = 3;

    static void Reflect(Engine::TypeInfo<DropOnMinutePassed>& type);

private:
    void OnMinutesPassed(int minutes);

    int tick = 0;
};

}  // namespace TarnwickGame
