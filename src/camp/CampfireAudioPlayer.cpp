/*
 * Keeps the fire's sound in step with the fuel counter found beside it, checking on each update
 * whether to start, stop or change the volume.
 */
#include "camp/CampfireAudioPlayer.h"

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace TarnwickGame {

void CampfireAudioPlayer::Reflect(Engine::TypeInfo<CampfireAudioPlayer>&) {}

void CampfireAudioPlayer::Awake() {
    sound = RequireComponent<Engine::AudioSource>("AudioSource");
    fuel = RequireComponent<MultipleRemaining>("MultipleRemaining");
}

float CampfireAudioPlayer::VolumeFor(int fuel) {
    if (fuel <= 0) {
        return 0;
    }
    // Fuel equal to LOW_FUEL_BELOW already leaves this quietest step.
    if (fuel < LOW_FUEL_BELOW) {
        return 0.25f;
    }
    return fuel < FULL_FUEL_FROM ? 0.5f : 1.0f;
}

void CampfireAudioPlayer::Update() {
    // Until the sound of the fire is given, the fire burns in silence.
    if (!sound || !fuel || !sound->clip.IsSet()) {
        return;
    }
    if (fuel->GetRemainingCount() > 0) {
        if (!sound->IsPlaying()) {
            sound->Play();
        }
        // Set on every update, not only at the start, so the fire grows quieter as its fuel runs
        // down.
        sound->SetVolume(VolumeFor(fuel->GetRemainingCount()));
    } else if (sound->IsPlaying()) {
        sound->Stop();
    }
}

}  // namespace TarnwickGame
