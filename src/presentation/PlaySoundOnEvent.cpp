#include "presentation/PlaySoundOnEvent.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace TarnwickGame {

void PlaySoundOnEvent::Reflect(Engine::TypeInfo<PlaySoundOnEvent>& type) {
    type.Field("eventName", &PlaySoundOnEvent::eventName).Required().ListensNamedBy("eventName");
}

void PlaySoundOnEvent::Awake() {
    source_ = RequireComponent<Engine::AudioSource>("an AudioSource");
}

// The name is a design-time setting, so the listening is by hand.
void PlaySoundOnEvent::OnEnable() {
    listenedName_ = eventName;
    Listen(listenedName_, &PlaySoundOnEvent::OnEvent);
}

void PlaySoundOnEvent::OnDisable() {
    StopListening(listenedName_, &PlaySoundOnEvent::OnEvent);
}

void PlaySoundOnEvent::OnEvent() {
    if (source_) {
        source_->Play();
    }
}

}  // namespace TarnwickGame
