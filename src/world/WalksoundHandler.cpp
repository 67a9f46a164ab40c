#include "world/WalksoundHandler.h"

#include "engine/SceneObject.h"

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "world/Scenario.h"
#include "world/ScenarioHandler.h"

namespace TarnwickGame {

void WalksoundHandler::Reflect(Engine::TypeInfo<WalksoundHandler>& type) {
    type.Field("walkSounds", &WalksoundHandler::walkSounds);
    type.Field("scenarioHandler", &WalksoundHandler::scenarioHandler);
    type.Method("PlayWalkSound", &WalksoundHandler::PlayWalkSound);
}

void WalksoundHandler::Awake() {
    source = RequireComponent<Engine::AudioSource>("a sound source");
    if (walkSounds.empty()) {
        Logger().Error("walksound length should not be zero", &Object());
    }
    // A source left without a clip walks to the first of the walking sounds rather than to
    // silence and an error on every walk.
    if (source && !source->clip.IsSet()) {
        for (const Engine::SoundRef& sound : walkSounds) {
            if (sound.IsSet()) {
                source->clip = sound;
                break;
            }
        }
    }
}

void WalksoundHandler::PlayWalkSound() {
    const Scenario* scenario = scenarioHandler ? scenarioHandler->GetCurrentScenario() : nullptr;
    if (source && scenario && scenario->walkSound.IsSet()) {
        source->clip = scenario->walkSound;
    }
    if (source && source->clip.IsSet()) {
        source->Play();
    }
}

}  // namespace TarnwickGame
