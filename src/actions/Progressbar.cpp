/*
 * Adds three work ticks and a closing event to the shared growing bar. OnEnable clears the tick
 * flags and draws new positions, and Grown then works through them in order as the width passes
 * each one. Completed raises the closing event.
 */
#include "actions/Progressbar.h"

#include "engine/Engine.h"

namespace TarnwickGame {

void Progressbar::Reflect(Engine::TypeInfo<Progressbar>& type) {
    type.Inherit<GrowingProgressbar>();
    type.Field("firstCheck", &Progressbar::firstCheck)
        .Field("secondCheck", &Progressbar::secondCheck)
        .Field("thirdCheck", &Progressbar::thirdCheck)
        .Field("firstCheckDone", &Progressbar::firstCheckDone)
        .Field("secondCheckDone", &Progressbar::secondCheckDone)
        .Field("thirdCheckDone", &Progressbar::thirdCheckDone)
        .Raises("DoingAction")
        .Raises("CompletedAction");
}

void Progressbar::Awake() {
    doingActionId = Bus().Intern("DoingAction");
    completedActionId = Bus().Intern("CompletedAction");
    GrowingProgressbar::Awake();
}

void Progressbar::OnEnable() {
    GrowingProgressbar::OnEnable();
    firstCheckDone = false;
    secondCheckDone = false;
    thirdCheckDone = false;
    // The ranges rise without overlapping and stay below the default end of 400, because Grown
    // tests a later position only once the earlier tick is done.
    firstCheck = Rng().Range(70, 90);
    secondCheck = Rng().Range(180, 200);
    thirdCheck = Rng().Range(325, 330);
}

void Progressbar::Completed() {
    Bus().Raise(completedActionId);
}

void Progressbar::Grown() {
    bool* done = nullptr;
    int position = 0;
    if (!firstCheckDone) {
        done = &firstCheckDone;
        position = firstCheck;
    } else if (!secondCheckDone) {
        done = &secondCheckDone;
        position = secondCheck;
    } else if (!thirdCheckDone) {
        done = &thirdCheckDone;
        position = thirdCheck;
    } else {
        return;
    }
    // With checks at 80 and 190, a jump from 70 to 200 raises the first tick now and the second on
    // the next frame.
    if (currentProgress > static_cast<float>(position)) {
        *done = true;
        Bus().Raise(doingActionId);
    }
}

}  // namespace TarnwickGame
