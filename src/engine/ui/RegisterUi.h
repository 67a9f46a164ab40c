#pragma once
// The interface component types that scene files may name.
#include "engine/TypeRegistry.h"

namespace Engine {

void RegisterUi(Engine::TypeRegistry& registry);

}  // namespace Engine
