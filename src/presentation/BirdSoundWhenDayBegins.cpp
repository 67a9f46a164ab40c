/*
 * On each DayBegins event this picks a name from the list, loads it into the AudioSource found in
 * Awake and plays it. Without a source or with an empty list the event passes with no effect.
 */
#include "presentation/BirdSoundWhenDayBegins.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "presentation/AmbientClip.h"

namespace TarnwickGame {

void BirdSoundWhenDayBegins::Reflect(Engine::TypeInfo<BirdSoundWhenDayBegins>& type) {
    type.Field("birdclip", &BirdSoundWhenDayBegins::birdclip)
        .Listens("DayBegins", &BirdSoundWhenDayBegins::OnDayBegins);
}

void BirdSoundWhenDayBegins::Awake() {
    source_ = RequireComponent<Engine::AudioSource>("an AudioSource");
}

void BirdSoundWhenDayBegins::OnDayBegins() {
    if (!source_ || birdclip.empty()) {
        return;
    }
    // One clip is no choice: the game's random draws stay as they were.
    const std::string& clip = birdclip.size() == 1
                                  ? birdclip.front()
                                  : birdclip[Rng().Range(0, static_cast<int>(birdclip.size()))];
    // A name that fails to load is not recorded, so LastClip() keeps its former value.
    if (AmbientClip::Load(*this, *source_, clip)) {
        lastClip_ = clip;
        source_->Play();
    }
}

}  // namespace TarnwickGame
