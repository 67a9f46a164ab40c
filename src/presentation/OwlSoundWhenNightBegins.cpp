/*
 * Plays a clip on an audio source at each NightBegins event. Awake has to find the source first;
 * the clip is requested through AmbientClip::Load at every event, and nothing plays when that
 * returns false.
 */
#include "presentation/OwlSoundWhenNightBegins.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "presentation/AmbientClip.h"

namespace TarnwickGame {

void OwlSoundWhenNightBegins::Reflect(Engine::TypeInfo<OwlSoundWhenNightBegins>& type) {
    type.Field("owlclip", &OwlSoundWhenNightBegins::owlclip)
        .Listens("NightBegins", &OwlSoundWhenNightBegins::OnNightBegins);
}

void OwlSoundWhenNightBegins::Awake() {
    source_ = RequireComponent<Engine::AudioSource>("an AudioSource");
}

void OwlSoundWhenNightBegins::OnNightBegins() {
    if (source_ && AmbientClip::Load(*this, *source_, owlclip)) {
        source_->Play();
    }
}

}  // namespace TarnwickGame
