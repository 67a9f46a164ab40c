/*
 * Turns real seconds and queued fast-forward minutes into game minutes. Update first spends up to
 * 30 queued minutes, then adds the frame's time to minuteCheck and lets one minute pass once three
 * seconds have gathered. Both ways end in increaseMinutes, which moves currentMinutes and raises
 * the events. A pause stops Update and keeps the queue, but a direct call to increaseMinutes still
 * takes effect. Day and darkness come from the daylight counter, not from currentMinutes.
 */
#include "core/GameTimeTicks.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace TarnwickGame {

namespace {

// Halves go to the even neighbour, whatever the floating-point rounding mode happens to be.
int RoundHalfToEven(float minutes) {
    const double value = minutes;
    double whole = std::floor(value);
    const double fraction = value - whole;
    // 2.5 stays at 2 because its floor is even, while 3.5 goes up to 4.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) {
        whole += 1.0;
    }
    // Casting a double beyond the int range is undefined, so both ends are cut off first.
    if (whole >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (whole <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(whole);
}

}  // namespace

void GameTimeTicks::Reflect(Engine::TypeInfo<GameTimeTicks>& type) {
    type.Field("currentMinutes", &GameTimeTicks::currentMinutes);
    type.Field("daylightRemaining", &GameTimeTicks::daylightRemaining).Required();
    type.Field("fastforwardminutes", &GameTimeTicks::fastforwardminutes);
    type.Field("paused", &GameTimeTicks::paused);

    type.Method("increaseMinutes", &GameTimeTicks::increaseMinutes);
    type.Method("increaseFastForwardMinutes", &GameTimeTicks::increaseFastForwardMinutes);
    type.Method("PauseTime", &GameTimeTicks::PauseTime);
    type.Method("ResumeTime", &GameTimeTicks::ResumeTime);
    type.Method("Begin", &GameTimeTicks::Begin);
    type.Method("Reset", &GameTimeTicks::Reset);

    type.Raises("GameTimeMinutesPassed");
    type.Raises("HourPassed");
    type.Listens("DoingGenericAction", &GameTimeTicks::OnDoingGenericAction);
    type.Listens("CompletedAction", &GameTimeTicks::OnCompletedAction);
    type.Listens("PassedOutDueHeavyWork", &GameTimeTicks::OnPassedOutDueHeavyWork);
    type.Listens("GameOver", &GameTimeTicks::OnGameOver);
}

// Called from increaseMinutes too, so that minutes passing before Awake still have valid ids.
void GameTimeTicks::InternEvents() {
    if (!minutesPassedId.IsValid()) {
        minutesPassedId = Bus().Intern("GameTimeMinutesPassed");
        hourPassedId = Bus().Intern("HourPassed");
    }
}

void GameTimeTicks::Awake() {
    InternEvents();
}

void GameTimeTicks::Update() {
    if (paused) {
        return;
    }
    if (fastforwardminutes >= FAST_FORWARD_MINUTES_PER_FRAME) {
        // Taken off before the raise, so minutes a listener queues are kept for a later frame. A
        // queue of 70 is spent as 30, 30 and 10.
        fastforwardminutes -= FAST_FORWARD_MINUTES_PER_FRAME;
        increaseMinutes(static_cast<float>(FAST_FORWARD_MINUTES_PER_FRAME));
    } else if (fastforwardminutes >= 1) {
        const int rest = fastforwardminutes;
        fastforwardminutes = 0;
        increaseMinutes(static_cast<float>(rest));
    }
    // The context's clock, read as it is at each use below (a minute's listeners may pause it).
    const Engine::Time& clock = Clock();
    // However long the frame was (a stalled application), it gives one game minute at most.
    minuteCheck += static_cast<float>(clock.deltaTime);
    if (minuteCheck >= REAL_SECONDS_PER_GAME_MINUTE) {
        // The surplus carries over: 3.5 seconds give one minute and leave 0.5 toward the next.
        minuteCheck -= REAL_SECONDS_PER_GAME_MINUTE;
        increaseMinutes(1.0f);
    }
    // A window with nothing moving sleeps: it is woken for the next game minute.
    if (fastforwardminutes >= 1) {
        WantNextFrame();
    } else if (clock.timeScale > 0) {
        // The wait is in real seconds: with minuteCheck at 1 and a time scale of 2 it is (3 - 1) /
        // 2 = 1 second.
        WantFrameAt(clock.realtimeSinceStartup +
                    (REAL_SECONDS_PER_GAME_MINUTE - minuteCheck) / clock.timeScale);
    }
}

void GameTimeTicks::increaseMinutes(float minutes) {
    // An infinite value would keep the hour loop below from ever ending.
    if (!std::isfinite(minutes)) {
        throw Engine::Error(Name() + " cannot let a non-finite number of game minutes pass");
    }
    InternEvents();
    currentMinutes += minutes;
    Bus().Raise(minutesPassedId, RoundHalfToEven(minutes));
    // At 50, another 130 minutes make 180: one minutes event carrying 130, then three hour events,
    // and the clock ends at 0.
    while (currentMinutes >= 60.0f) {
        currentMinutes -= 60.0f;
        Bus().Raise(hourPassedId);
    }
}

void GameTimeTicks::increaseFastForwardMinutes(int min) {
    const std::int64_t total = std::int64_t{fastforwardminutes} + min;
    fastforwardminutes = total > INT_MAX ? INT_MAX : (total < INT_MIN ? INT_MIN : int(total));
}

int GameTimeTicks::DaylightCount() const {
    if (!daylightRemaining) {
        throw Engine::Error(Name() + " is missing daylightRemaining");
    }
    return daylightRemaining->GetRemainingCount();
}

bool GameTimeTicks::IsDay() const {
    return DaylightCount() > DAY_STARTS_AFTER_DAYLIGHT;
}

// Counts from 600 to 720 are night without being total darkness.
bool GameTimeTicks::IsTotalDarkness() const {
    return DaylightCount() < TOTAL_DARKNESS_BELOW_DAYLIGHT;
}

}  // namespace TarnwickGame
