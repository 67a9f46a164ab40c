/*
 * Ties OnEvent to whichever event the eventName field holds, so one type serves many sounds. Awake
 * fetches the source, and without one the event passes silently.
 */
#include "presentation/PlaySoundOnEvent.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace TarnwickGame {

void PlaySoundOnEvent::Reflect(Engine::TypeInfo<PlaySoundOnEvent>& type) {
    type.Field("eventName", &PlaySoundOnEvent::eventName)
        .Required()
        .ListensNamedBy("eventName", &PlaySoundOnEvent::OnEvent);
}

void PlaySoundOnEvent::Awake() {
    source_ = RequireComponent<Engine::AudioSource>("an AudioSource");
}

void PlaySoundOnEvent::OnEvent() {
    if (source_) {
        source_->Play();
    }
}

}  // namespace TarnwickGame
