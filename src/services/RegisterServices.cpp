// The component types of this subsystem that scene files may name.
#include "app/RegisterGame.h"

namespace TarnwickGame {

void RegisterServices(Engine::TypeRegistry& registry) {
    (void)registry;
}

}  // namespace TarnwickGame
