/*
 * Passes each event on to the derived ChangeCounter, dropping it when there is no counter.
 */
#include "survival/NamedEventModifier.h"

namespace TarnwickGame {

void NamedEventModifier::OnEnable() {
    if (EventName().empty()) {
        LogMissing(EventNameSetting());
    }
}

void NamedEventModifier::OnEvent() {
    if (remaining) {
        ChangeCounter(*remaining);
    }
}

}  // namespace TarnwickGame
