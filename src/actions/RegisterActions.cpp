// The component types of this subsystem that scene files may name.
#include "app/RegisterGame.h"

namespace TarnwickGame {

void RegisterActions(Engine::TypeRegistry& registry) { (void)registry; }

}  // namespace TarnwickGame
