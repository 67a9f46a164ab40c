/*
 * Steers a looping source's volume from a rain counter, one small step per Update. A count of 1 or
 * more drifts it toward a level; below that, or after game over, it fades and the source stops.
 * soundOn_ spans the whole shower including its fade, so rain that returns during the fade picks
 * up at the current volume without another Play.
 */
#include "presentation/RainAudioPlayer.h"

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "presentation/AmbientClip.h"

namespace TarnwickGame {

namespace {
constexpr float BAND = 0.05f;
constexpr float DRIFT = 0.001f;
constexpr float FADE_OUT = 0.01f;
}  // namespace

void RainAudioPlayer::Reflect(Engine::TypeInfo<RainAudioPlayer>& type) {
    type.Field("rainclip", &RainAudioPlayer::rainclip)
        .Field("rain", &RainAudioPlayer::rain)
        .Field("gameover", &RainAudioPlayer::gameover)
        .Listens("GameOver", &RainAudioPlayer::OnGameOver);
}

// Counts of 1 to 9 give 0.1, 10 to 29 give 0.2, and 30 upward 0.65.
float RainAudioPlayer::TargetFor(int rainCount) {
    if (rainCount >= 30) {
        return 0.65f;
    }
    return rainCount >= 10 ? 0.2f : 0.1f;
}

void RainAudioPlayer::Awake() {
    source_ = RequireComponent<Engine::AudioSource>("an AudioSource");
    if (!rain) {
        rain = RequireComponent<MultipleRemaining>("the rain counter");
    }
    if (source_) {
        source_->loop = true;
        hasClip_ = AmbientClip::Load(*this, *source_, rainclip);
    }
}

void RainAudioPlayer::OnGameOver() {
    gameover = true;
}

void RainAudioPlayer::Update() {
    const int n = gameover || !rain ? 0 : rain->GetRemainingCount();
    if (n >= 1) {
        if (!soundOn_) {
            soundOn_ = true;
            if (source_ && hasClip_) {
                source_->Play();
            }
        }
        targetRainVolume = TargetFor(n);
        // The band keeps the volume from hunting around its target. Rising from 0 toward 0.2 it
        // comes to rest near 0.15, after about 150 updates; the steps are per update, not per
        // second.
        if (rainVolume > targetRainVolume + BAND) {
            rainVolume -= DRIFT;
        } else if (rainVolume < targetRainVolume - BAND) {
            rainVolume += DRIFT;
        }
        Apply();
    } else if (soundOn_) {
        // From 0.15 the fade takes about ten updates to reach the band, then drops straight to 0.
        if (rainVolume > BAND) {
            targetRainVolume = 0;
            rainVolume -= FADE_OUT;
            Apply();
        } else {
            rainVolume = 0;
            targetRainVolume = 0;
            Apply();
            soundOn_ = false;
            if (source_) {
                source_->Stop();
            }
        }
    }
}

void RainAudioPlayer::Apply() {
    if (source_) {
        source_->SetVolume(rainVolume);
    }
}

}  // namespace TarnwickGame
