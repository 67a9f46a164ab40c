/*
 * Every HourPassed event puts otherWound at otherWoundSeverity, and does nothing if otherWound is
 * not set.
 */
#include "survival/ProduceOtherWound.h"

namespace TarnwickGame {

void ProduceOtherWound::Reflect(Engine::TypeInfo<ProduceOtherWound>& type) {
    type.Field("otherWoundSeverity", &ProduceOtherWound::otherWoundSeverity);
    // The inherited counter is registered under this key directly, so scene data must use
    // remainingWound.
    type.Field("remainingWound", &ProduceOtherWound::remaining);
    type.Field("otherWound", &ProduceOtherWound::otherWound).Required();
    type.Listens("HourPassed", &ProduceOtherWound::OnHourPassed);
}

void ProduceOtherWound::Awake() {
    CounterModifier::Awake();
}

void ProduceOtherWound::OnHourPassed() {
    if (otherWound) {
        // Set, not added: repeated hours do not build up, and healing done in between is undone.
        otherWound->SetRemainingCountTo(otherWoundSeverity);
    }
}

}  // namespace TarnwickGame
