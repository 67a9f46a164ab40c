// The user interface component types that scene files may name.
#include "app/RegisterGame.h"

namespace Engine {

void RegisterUi(TypeRegistry& registry) { (void)registry; }

}  // namespace Engine
