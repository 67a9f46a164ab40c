#pragma once
// The game's own mixer: a fixed table of voices, each playing a decoded clip once or looping at a
// volume, summed into the sound card's buffer. It makes no SDL calls and holds no lock: the sound
// device runs Mix on its audio thread and locks around every other call. Mix never allocates or
// frees, so a voice that runs out keeps its clip until the table slot is next used.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

// A clip ready to mix: interleaved stereo float samples (left, right, left, ...) at the device's
// rate.
struct StereoClip {
    std::vector<float> samples;

    std::size_t Frames() const { return samples.size() / 2; }
};

class VoiceMixer {
public:
    static constexpr int MAX_VOICES = 32;
    // A volume change or a stop fades over this many frames (10 ms at 44100 Hz) instead of
    // jumping, which the ear hears as a click.
    static constexpr int FADE_FRAMES = 441;

    // A voice id, or -1 when the clip is empty or every voice is taken.
    int Play(std::shared_ptr<const StereoClip> clip, bool loop, float volume);
    // The voice goes quiet within FADE_FRAMES and its id is over at once.
    void Stop(int voice);
    void StopAll();
    bool IsPlaying(int voice) const;
    void SetVolume(int voice, float volume);
    int PlayingCount() const;

    // Adds every voice into out (frames stereo frames) and clamps the sum to [-1, 1].
    void Mix(float* out, int frames);

private:
    enum class State : std::uint8_t { Free, Playing, Stopping };

    struct Voice {
        std::shared_ptr<const StereoClip> clip;
        State state = State::Free;
        bool loop = false;
        std::size_t position = 0;
        float gain = 0;
        float target = 0;
        // Bumped every time the slot is taken, so that an id of a voice that is over never
        // reaches the voice that plays in its slot now.
        std::uint32_t generation = 0;
    };

    Voice* Find(int voice);
    const Voice* Find(int voice) const;
    int FreeSlot() const;
    static void MixVoice(Voice& voice, float* out, int frames);

    std::array<Voice, MAX_VOICES> voices_{};
};

}  // namespace Engine
