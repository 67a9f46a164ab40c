/*
 * Carries one night from the sleep button to the rest bar, with asleep_ making sure the bar is
 * started once. Nightfall clears the flag; then Sleep or, failing that, daybreak sets it and shows
 * the bar. WakeUp only hides the sunrise screen.
 */
#include "actions/SleepThroughNight.h"

#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void SleepThroughNight::Reflect(Engine::TypeInfo<SleepThroughNight>& type) {
    type.Field("gametime", &SleepThroughNight::gametime).Required();
    type.Field("sleepButtonGO", &SleepThroughNight::sleepButtonGO).Required();
    type.Field("progressbarGO", &SleepThroughNight::progressbarGO).Required();
    type.Field("sunriseGO", &SleepThroughNight::sunriseGO).Required();
    type.Method("Sleep", &SleepThroughNight::Sleep);
    type.Method("WakeUp", &SleepThroughNight::WakeUp);
    type.Listens("NightBegins", &SleepThroughNight::OnNightBegins);
    type.Listens("DayBegins", &SleepThroughNight::OnDayBegins);
    type.Raises("StartedSleeping");
}

// With a count of 300 and 60 minutes queued it gives 240; with 400 queued it gives 0, never a
// negative request.
int SleepThroughNight::MinutesToDaybreak(int daylightCount, int alreadyQueued) {
    // The day begins on the step that takes the count to 0.
    const int needed = daylightCount - alreadyQueued;
    return needed > 0 ? needed : 0;
}

void SleepThroughNight::OnNightBegins() {
    asleep_ = false;
    sleepButtonGO->SetActive(true);
    // Hiding the bar lets StartBar show it anew, which is what resets its width.
    progressbarGO->SetActive(false);
}

void SleepThroughNight::Sleep() {
    if (asleep_) {
        return;
    }
    // The daybreak that this sleep brings on finds the flag set, so OnDayBegins leaves the bar
    // alone.
    asleep_ = true;
    sleepButtonGO->SetActive(false);
    if (gametime->IsNight() && gametime->daylightRemaining) {
        gametime->increaseFastForwardMinutes(MinutesToDaybreak(
            gametime->daylightRemaining->GetRemainingCount(), gametime->fastforwardminutes));
    }
    Bus().Raise("StartedSleeping");
    StartBar();
}

void SleepThroughNight::OnDayBegins() {
    // Only while the night's screen is still up: a game loaded at night shows none.
    if (!asleep_ && sleepButtonGO->ActiveInHierarchy()) {
        asleep_ = true;
        sleepButtonGO->SetActive(false);
        StartBar();
    }
}

void SleepThroughNight::StartBar() {
    progressbarGO->SetActive(true);
}

void SleepThroughNight::WakeUp() {
    sunriseGO->SetActive(false);
}

}  // namespace TarnwickGame
