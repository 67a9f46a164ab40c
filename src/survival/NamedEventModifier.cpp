#include "survival/NamedEventModifier.h"

namespace TarnwickGame {

void NamedEventModifier::OnEnable() {
    if (EventName().empty()) {
        LogMissing(EventNameSetting());
        return;
    }
    Listen(EventName(), &NamedEventModifier::OnEvent);
    listeningTo = EventName();
}

void NamedEventModifier::OnDisable() {
    if (listeningTo.empty()) {
        return;
    }
    StopListening(listeningTo, &NamedEventModifier::OnEvent);
    listeningTo.clear();
}

void NamedEventModifier::OnEvent() {
    if (remaining) {
        ChangeCounter(*remaining);
    }
}

}  // namespace TarnwickGame
