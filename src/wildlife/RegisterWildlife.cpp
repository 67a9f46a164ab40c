// The component types of this subsystem that scene files may name.
#include "wildlife/RegisterWildlife.h"
#include "wildlife/AIDirector.h"
#include "wildlife/AIDirectorModifier.h"

namespace TarnwickGame {

void RegisterWildlife(Engine::TypeRegistry& registry) {
    registry.Register<AIDirector>("AIDirector");
    registry.Register<AIDirectorModifier>("AIDirectorModifier");
}

}  // namespace TarnwickGame
