// The sound component types that scene files may name.
#include "app/RegisterGame.h"

namespace Engine {

void RegisterAudio(TypeRegistry& registry) { (void)registry; }

}  // namespace Engine
