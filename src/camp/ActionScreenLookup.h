#pragma once
// The camp's actions all end on the one action screen. A scene may name it in the action's
// settings; otherwise the action finds it on first activation by the tag the screen carries.
#include "actions/GenericActionHandler.h"
#include "engine/Component.h"

namespace TarnwickGame {

inline constexpr const char* ACTION_SCREEN_TAG = "GenericActionHandler";

// The screen set in the scene, else the one on the tagged object; null when there is neither.
GenericActionHandler* FindActionScreen(const Engine::Component& self, GenericActionHandler* set);

// The screen an action shows its outcome on; throws Engine::Error naming the action's object when
// the scene has none, so a button pressed on a broken scene ends its step with a clear message.
GenericActionHandler& ActionScreen(const Engine::Component& self, GenericActionHandler* found);

}  // namespace TarnwickGame
