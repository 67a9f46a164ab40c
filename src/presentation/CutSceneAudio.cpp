/*
 * Starts the sound and leaves its stop to a delayed callback; the source is looked up on the first
 * Play and kept.
 */
#include "presentation/CutSceneAudio.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace TarnwickGame {

void CutSceneAudio::Play(float stopAudioAfterSeconds) {
    if (!source) {
        source = RequireComponent<Engine::AudioSource>("an AudioSource");
    }
    if (!source) {
        return;
    }
    source->Play();
    After(stopAudioAfterSeconds, [this] { source->Stop(); });
}

}  // namespace TarnwickGame
