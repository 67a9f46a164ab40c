#pragma once
// The component types of this subsystem that scene files may name: wood, water and the campfire.
#include "engine/TypeRegistry.h"

namespace TarnwickGame {

void RegisterCamp(Engine::TypeRegistry& registry);

}  // namespace TarnwickGame
