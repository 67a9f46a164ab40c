// The sound component types that scene files may name.
#include "app/RegisterGame.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

void RegisterAudio(TypeRegistry& registry) {
    registry.Register<AudioSource>("AudioSource");
}

}  // namespace Engine
