// The component types of this subsystem that scene files may name.
#include "services/RegisterServices.h"

namespace TarnwickGame {

void RegisterServices(Engine::TypeRegistry& registry) {
    (void)registry;
}

}  // namespace TarnwickGame
