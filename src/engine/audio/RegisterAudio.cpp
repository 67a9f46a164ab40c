// The sound component types that scene files may name.
#include "engine/audio/RegisterAudio.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

void RegisterAudio(TypeRegistry& registry) {
    registry.Register<AudioSource>("AudioSource");
}

}  // namespace Engine
