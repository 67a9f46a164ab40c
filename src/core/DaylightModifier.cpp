/*
 * Each passing of minutes either counts down or wraps into a new day, and the count before and
 * after tells which moments were crossed. Listeners run inside OnMinutesPassed: those of
 * "DayBegins" see the new day's count, those of "NightBegins" still see the old one.
 */
#include "core/DaylightModifier.h"

#include <cstdint>

#include "core/MultipleRemaining.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void DaylightModifier::Reflect(Engine::TypeInfo<DaylightModifier>& type) {
    type.Listens("GameTimeMinutesPassed", &DaylightModifier::OnMinutesPassed);
    type.Raises("DayBegins");
    type.Raises("NightBegins");
    type.Raises("AboutMidNightBegins");
    type.Raises("AboutMidDayBegins");
}

void DaylightModifier::Awake() {
    dayminutes = RequireComponent<MultipleRemaining>("its daylight counter (MultipleRemaining)");
    // A smaller maximum would silently cut the new day short at every daybreak.
    if (dayminutes && dayminutes->GetRemainingMax() < MINUTES_PER_DAY) {
        Logger().Error(Name() + " daylight counter needs a remainingMax of at least 1440",
                       &Object());
    }
    dayBeginsId = Bus().Intern("DayBegins");
    nightBeginsId = Bus().Intern("NightBegins");
    aboutMidNightId = Bus().Intern("AboutMidNightBegins");
    aboutMidDayId = Bus().Intern("AboutMidDayBegins");
}

void DaylightModifier::OnMinutesPassed(int minutes) {
    if (!dayminutes) {
        return;
    }
    const int before = dayminutes->GetRemainingCount();
    // Worked out in 64 bits so that the subtraction cannot overflow an int.
    const std::int64_t left = std::int64_t{before} - minutes;
    if (left <= 0) {
        // Minutes past daybreak are carried into the new day: 10 left and 25 passed gives -15, so
        // the count becomes 1425. Exactly 0 gives a full 1440.
        dayminutes->SetRemainingCountTo(static_cast<int>(left + MINUTES_PER_DAY));
        Bus().Raise(dayBeginsId);
    } else {
        // Raised while the count still reads day.
        if (left <= NIGHT_BEGINS_AT && dayminutes->GetRemainingCount() > NIGHT_BEGINS_AT) {
            // From 725, ten minutes leave 715, so night is raised once; a count already at 720
            // does not raise it again.
            Bus().Raise(nightBeginsId);
        }
        dayminutes->ReduceRemainingCountBy(minutes);
    }
    const int now = dayminutes->GetRemainingCount();
    // True only for the step that crosses the mark: 605 to 595 raises it, 600 to 590 does not.
    if (before >= ABOUT_MIDNIGHT_AT + 1 && now <= ABOUT_MIDNIGHT_AT) {
        Bus().Raise(aboutMidNightId);
    }
    if (before >= ABOUT_MIDDAY_AT + 1 && now <= ABOUT_MIDDAY_AT) {
        Bus().Raise(aboutMidDayId);
    }
}

}  // namespace TarnwickGame
