/*
 * Fills the inherited counter from the minutes event; the rain counter is read and never changed.
 */
#include "survival/IncreaseOnRain.h"

namespace TarnwickGame {

void IncreaseOnRain::Reflect(Engine::TypeInfo<IncreaseOnRain>& type) {
    type.Inherit<CounterModifier>();
    type.Field("rain", &IncreaseOnRain::rain).Required();
    type.Listens("GameTimeMinutesPassed", &IncreaseOnRain::OnMinutesPassed);
}

void IncreaseOnRain::Awake() {
    CounterModifier::Awake();
}

void IncreaseOnRain::OnMinutesPassed(int minutes) {
    if (!remaining || !rain) {
        return;
    }
    // Both conditions are tested once for the whole step, so ten minutes add 20 units at once.
    if (rain->GetRemainingCount() >= 1 && remaining->IsLow()) {
        remaining->IncreaseRemainingCountBy(FILL_PER_MINUTE * minutes);
    }
}

}  // namespace TarnwickGame
