#include "world/WalksoundHandler.h"

#include "engine/SceneObject.h"

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"

namespace TarnwickGame {

void WalksoundHandler::Reflect(Engine::TypeInfo<WalksoundHandler>& type) {
    type.Field("walkSounds", &WalksoundHandler::walkSounds);
    type.Method("PlayWalkSound", &WalksoundHandler::PlayWalkSound);
}

void WalksoundHandler::Awake() {
    source = RequireComponent<Engine::AudioSource>("a sound source");
    if (walkSounds.empty()) {
        Logger().Error("walksound length should not be zero", &Object());
    }
}

void WalksoundHandler::PlayWalkSound() {
    if (source) {
        source->Play();
    }
}

}  // namespace TarnwickGame
