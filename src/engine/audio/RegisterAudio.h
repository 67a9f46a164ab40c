#pragma once
// The sound component types that scene files may name.
#include "engine/TypeRegistry.h"

namespace Engine {

void RegisterAudio(Engine::TypeRegistry& registry);

}  // namespace Engine
