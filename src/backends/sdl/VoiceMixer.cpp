/*
 * Hands out voice slots and adds the samples of the taken ones into an output buffer. Play fills a
 * slot and returns an id; Stop, SetVolume and IsPlaying reach the slot again through Find, which
 * turns away ids that are over. Stop and SetVolume only set a target gain, and Mix moves the gain
 * there frame by frame and frees the slots that end.
 */
#include "backends/sdl/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

constexpr float FADE_STEP = 1.0f / VoiceMixer::FADE_FRAMES;
// Ids stay positive ints however often the slots are used.
constexpr std::uint32_t GENERATIONS = 0x7fffffff / VoiceMixer::MAX_VOICES;

// NaN would pass through the clamp and spoil the whole sum, so a volume that is not finite counts
// as silence.
float ValidVolume(float volume) {
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

// The min and max land exactly on the target, which the equality tests in MixVoice rely on.
float StepTowards(float gain, float target) {
    if (gain < target) {
        return std::min(gain + FADE_STEP, target);
    }
    return std::max(gain - FADE_STEP, target);
}

}  // namespace

int VoiceMixer::FreeSlot() const {
    for (int slot = 0; slot < MAX_VOICES; ++slot) {
        if (voices_[slot].state == State::Free) {
            return slot;
        }
    }
    // A voice that is only fading out gives way to a new one.
    for (int slot = 0; slot < MAX_VOICES; ++slot) {
        if (voices_[slot].state == State::Stopping) {
            return slot;
        }
    }
    return -1;
}

int VoiceMixer::Play(std::shared_ptr<const StereoClip> clip, bool loop, float volume) {
    if (!clip || clip->Frames() == 0) {
        return -1;
    }
    const int slot = FreeSlot();
    if (slot < 0) {
        return -1;
    }
    Voice& voice = voices_[slot];
    voice.clip = std::move(clip);
    voice.state = State::Playing;
    voice.loop = loop;
    voice.position = 0;
    // A clip starts at its own first sample, so there is nothing to fade in from.
    voice.gain = voice.target = ValidVolume(volume);
    voice.generation = (voice.generation + 1) % GENERATIONS;
    // The first use of slot 3 has generation 1 and gives id 1 * 32 + 3 = 35; Find gets slot 35 %
    // 32 = 3 and generation 35 / 32 = 1 back.
    return static_cast<int>(voice.generation) * MAX_VOICES + slot;
}

VoiceMixer::Voice* VoiceMixer::Find(int voice) {
    return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

const VoiceMixer::Voice* VoiceMixer::Find(int voice) const {
    if (voice < 0) {
        return nullptr;
    }
    const Voice& found = voices_[voice % MAX_VOICES];
    // A stopping voice is not found either, so SetVolume cannot raise it again while it fades.
    if (found.state != State::Playing ||
        found.generation != static_cast<std::uint32_t>(voice / MAX_VOICES)) {
        return nullptr;
    }
    return &found;
}

void VoiceMixer::Stop(int voice) {
    if (Voice* found = Find(voice)) {
        found->state = State::Stopping;
        found->target = 0;
    }
}

// Cuts at once without a fade and lets go of the clips here, unlike Stop.
void VoiceMixer::StopAll() {
    for (Voice& voice : voices_) {
        voice.state = State::Free;
        voice.clip.reset();
    }
}

bool VoiceMixer::IsPlaying(int voice) const {
    return Find(voice) != nullptr;
}

void VoiceMixer::SetVolume(int voice, float volume) {
    if (Voice* found = Find(voice)) {
        found->target = ValidVolume(volume);
    }
}

int VoiceMixer::PlayingCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& voice) {
        return voice.state == State::Playing;
    }));
}

void VoiceMixer::MixVoice(Voice& voice, float* out, int frames) {
    const float* samples = voice.clip->samples.data();
    const std::size_t length = voice.clip->Frames();
    for (int frame = 0; frame < frames; ++frame) {
        if (voice.gain != voice.target) {
            voice.gain = StepTowards(voice.gain, voice.target);
        }
        // Tested after the gain has moved, so a stopped voice that is already silent ends without
        // adding a sample.
        if (voice.state == State::Stopping && voice.gain == 0) {
            voice.state = State::Free;
            return;
        }
        out[2 * frame] += samples[2 * voice.position] * voice.gain;
        out[2 * frame + 1] += samples[2 * voice.position + 1] * voice.gain;
        if (++voice.position == length) {
            if (!voice.loop) {
                voice.state = State::Free;
                return;
            }
            voice.position = 0;
        }
    }
}

void VoiceMixer::Mix(float* out, int frames) {
    for (Voice& voice : voices_) {
        if (voice.state != State::Free) {
            MixVoice(voice, out, frames);
        }
    }
    // Clamped only after all voices are summed: 0.8 + 0.7 - 0.6 gives 0.9, while clamping after
    // each voice would give 0.4.
    for (int i = 0; i < 2 * frames; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

}  // namespace Engine
