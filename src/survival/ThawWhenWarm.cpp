/*
 * Refills a counter in step with game time, gated by body heat.
 */
#include "survival/ThawWhenWarm.h"

namespace TarnwickGame {

void ThawWhenWarm::Reflect(Engine::TypeInfo<ThawWhenWarm>& type) {
    type.Inherit<CounterModifier>();
    type.Field("bodyheat", &ThawWhenWarm::bodyheat).Required();
    type.Field("thawPerMinute", &ThawWhenWarm::thawPerMinute);
    type.Listens("GameTimeMinutesPassed", &ThawWhenWarm::OnMinutesPassed);
}

void ThawWhenWarm::OnMinutesPassed(int minutes) {
    if (!remaining || !bodyheat || bodyheat->GetRemainingCount() <= 0 ||
        remaining->ReachedMaxRemaining()) {
        return;
    }
    // The event carries how many minutes passed, so a long jump is repaid in one call: 60 minutes
    // at 5 a minute ask for 300.
    remaining->IncreaseRemainingCountBy(minutes * thawPerMinute);
}

}  // namespace TarnwickGame
