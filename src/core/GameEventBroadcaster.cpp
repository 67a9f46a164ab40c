#include "core/GameEventBroadcaster.h"

namespace TarnwickGame {

void GameEventBroadcaster::Reflect(Engine::TypeInfo<GameEventBroadcaster>& type) {
    // The names it raises are the arguments of the bindings that call it, checked with them.
    type.Method("BroadcastGameEventString", &GameEventBroadcaster::BroadcastGameEventString);
}

void GameEventBroadcaster::BroadcastGameEventString(const std::string& eventName) {
    Bus().Raise(eventName);
}

}  // namespace TarnwickGame
