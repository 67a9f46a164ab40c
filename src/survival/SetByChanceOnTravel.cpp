/*
 * Rolls at each departure whether a counter gets a value or is cleared.
 */
#include "survival/SetByChanceOnTravel.h"

#include <algorithm>

#include "survival/InclusiveDraw.h"

namespace TarnwickGame {

void SetByChanceOnTravel::Reflect(Engine::TypeInfo<SetByChanceOnTravel>& type) {
    type.Inherit<CounterModifier>();
    type.Field("oddsPercent", &SetByChanceOnTravel::oddsPercent);
    type.Field("setValueToMin", &SetByChanceOnTravel::setValueToMin);
    type.Field("setValueToMax", &SetByChanceOnTravel::setValueToMax);
    type.Listens("StartedWalking", &SetByChanceOnTravel::OnStartedWalking);
}

void SetByChanceOnTravel::OnStartedWalking() {
    if (!remaining) {
        return;
    }
    // Odds of 10 succeed on draws 1 to 10; odds of 0 never succeed and odds of 100 always do.
    const bool happens = InclusiveDraw(Rng(), 1, 100) <= oddsPercent;
    // Drawn even after a failed roll, so both outcomes make the same two draw calls. A maximum
    // below the minimum is raised to it: 5 and 2 give 5.
    const int value = InclusiveDraw(Rng(), setValueToMin, std::max(setValueToMin, setValueToMax));
    // A negative value is stored as 0.
    remaining->SetRemainingCountTo(happens ? std::max(value, 0) : 0);
}

}  // namespace TarnwickGame
