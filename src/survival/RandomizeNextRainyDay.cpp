/*
 * Two events push one counter in opposite directions. Nothing here starts rain or reads the count,
 * so whatever holds rain back has to look at that counter itself.
 */
#include "survival/RandomizeNextRainyDay.h"

#include "survival/InclusiveDraw.h"

namespace TarnwickGame {

void RandomizeNextRainyDay::Reflect(Engine::TypeInfo<RandomizeNextRainyDay>& type) {
    type.Field("clearDaysBeforeRainMin", &RandomizeNextRainyDay::clearDaysBeforeRainMin);
    type.Field("clearDaysBeforeRainMax", &RandomizeNextRainyDay::clearDaysBeforeRainMax);
    type.Inherit<CounterModifier>();
    type.Listens("ItStoppedRaining", &RandomizeNextRainyDay::OnItStoppedRaining);
    type.Listens("DayBegins", &RandomizeNextRainyDay::OnDayBegins);
}

void RandomizeNextRainyDay::OnItStoppedRaining() {
    if (remaining) {
        // Added to what is left rather than set: with 2 days still pending, a draw of 3 asks for
        // 5.
        remaining->IncreaseRemainingCountBy(
            InclusiveDraw(Rng(), clearDaysBeforeRainMin, clearDaysBeforeRainMax));
    }
}

void RandomizeNextRainyDay::OnDayBegins() {
    if (remaining) {
        remaining->ReduceRemainingCountBy(1);
    }
}

}  // namespace TarnwickGame
