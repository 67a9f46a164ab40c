#pragma once
// The component types of this subsystem that scene files may name.
#include "engine/TypeRegistry.h"

namespace TarnwickGame {

void RegisterInventory(Engine::TypeRegistry& registry);

}  // namespace TarnwickGame
