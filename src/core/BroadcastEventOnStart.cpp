#include "core/BroadcastEventOnStart.h"

namespace TarnwickGame {

void BroadcastEventOnStart::Reflect(Engine::TypeInfo<BroadcastEventOnStart>& type) {
    type.Field("eventName", &BroadcastEventOnStart::eventName);
    type.RaisesNamedBy("eventName");
}

void BroadcastEventOnStart::Awake() {
    // An empty name is a scene left unfinished, not an event anybody could listen to.
    if (eventName.empty()) {
        LogMissing("eventName");
        return;
    }
    Bus().Raise(eventName);
}

}  // namespace TarnwickGame
