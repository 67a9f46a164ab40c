/*
 * Rolls for rain at two times of day and draws the clear days that follow. The clear-day count is
 * both the gate and the result of a check: a draw above 0 silences later checks until the count is
 * back at 0, and this class does not count it down itself.
 */
#include "survival/RainModifier.h"

#include "engine/Random.h"

namespace TarnwickGame {

void RainModifier::Reflect(Engine::TypeInfo<RainModifier>& type) {
    // The inherited counter is bound under the name `rain`, so scene data has to use that name for
    // it.
    type.Field("rain", &RainModifier::remaining);
    type.Field("clearDaysRemaining", &RainModifier::clearDaysRemaining).Required();
    type.Method("GenerateMoreClearDays", &RainModifier::GenerateMoreClearDays);
    type.Listens("AboutMidDayBegins", &RainModifier::OnRainCheck);
    type.Listens("AboutMidNightBegins", &RainModifier::OnRainCheck);
}

void RainModifier::Awake() {
    CounterModifier::Awake();
}

void RainModifier::GenerateMoreClearDays() {
    if (clearDaysRemaining) {
        // A draw of 0 is possible and lets the very next check roll for rain again.
        clearDaysRemaining->SetRemainingCountTo(Rng().Range(0, CLEAR_DAYS_END));
    }
}

// A rain still falling is overwritten by the new draw.
void RainModifier::OnRainCheck() {
    if (!remaining || !clearDaysRemaining || clearDaysRemaining->GetRemainingCount() > 0) {
        return;
    }
    if (Rng().Range(0, 100) < RAIN_CHANCE_BELOW) {
        remaining->SetRemainingCountTo(RAIN_MINUTES_MIN + Rng().Range(0, RAIN_EXTRA_MINUTES_END));
    }
    // Runs after a dry roll too, so one failed roll can also put off the next by up to 6 days.
    GenerateMoreClearDays();
}

}  // namespace TarnwickGame
