/*
 * Runs one draw per HourPassed event against the inherited effect counter, and on success lowers
 * that counter and may raise another.
 */
#include "wildlife/PossiblyRemoveEncounterEffectPerHour.h"

#include "survival/InclusiveDraw.h"

namespace TarnwickGame {

void PossiblyRemoveEncounterEffectPerHour::Reflect(
    Engine::TypeInfo<PossiblyRemoveEncounterEffectPerHour>& type) {
    using P = PossiblyRemoveEncounterEffectPerHour;
    type.Inherit<CounterModifier>();
    type.Field("oddsOfRemovingEffectPerHour", &P::oddsOfRemovingEffectPerHour)
        .Field("reduceRemainingBy", &P::reduceRemainingBy)
        .Field("produceAfterDestorying", &P::produceAfterDestorying)
        .Listens("HourPassed", &P::OnHourPassed);
}

// An effect that is gone draws nothing, so a healed survivor leaves the dice alone.
void PossiblyRemoveEncounterEffectPerHour::OnHourPassed() {
    if (!remaining || remaining->GetRemainingCount() <= 0) {
        return;
    }
    // With odds of 20, draws of 1 to 20 go on and 21 to 99 stop here; odds of 99 or more succeed
    // every hour.
    if (InclusiveDraw(Rng(), 1, 99) > oddsOfRemovingEffectPerHour) {
        return;
    }
    remaining->ReduceRemainingCountBy(reduceRemainingBy);
    // Adds one per successful draw, however large reduceRemainingBy is.
    if (produceAfterDestorying) {
        produceAfterDestorying->IncreaseRemainingCountBy(1);
    }
}

}  // namespace TarnwickGame
