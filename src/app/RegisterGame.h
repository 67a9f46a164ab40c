#pragma once
// Every component type the scene files may name: the engine's own and each subsystem's list.
#include "engine/TypeRegistry.h"

namespace TarnwickGame {

// All of them, once per context.
void RegisterAllTypes(Engine::TypeRegistry& registry);

}  // namespace TarnwickGame
