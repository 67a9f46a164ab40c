/*
 * Makes one draw each time a day begins and, when it succeeds, sets the counter to 1.
 */
#include "survival/MorningDewModifier.h"

#include "engine/Random.h"

namespace TarnwickGame {

void MorningDewModifier::Reflect(Engine::TypeInfo<MorningDewModifier>& type) {
    type.Field("oddsOfMorningDew", &MorningDewModifier::oddsOfMorningDew);
    type.Inherit<CounterModifier>();
    type.Listens("DayBegins", &MorningDewModifier::OnDayBegins);
}

void MorningDewModifier::OnDayBegins() {
    if (!remaining) {
        return;
    }
    // Setting instead of adding keeps dew from piling up over several mornings. Odds of 0 never
    // succeed.
    if (Rng().Range(1, 100) <= oddsOfMorningDew) {
        remaining->SetRemainingCountTo(1);
    }
}

}  // namespace TarnwickGame
