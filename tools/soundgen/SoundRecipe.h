#pragma once
// How one of the game's clips is made: its length, channels, whether it loops, a seed, and layers
// of synthesis summed together. Recipes are data under content/sound/recipes/, one JSON file a
// clip, and the clip is whatever the generator renders from it: the same recipe gives the same
// samples on every machine.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SoundGen {

// Every clip is rendered at this rate and brought to one loudness (a gated mean level), with its
// peaks kept under a ceiling so that nothing clips in the mixer.
constexpr int RATE = 44100;
constexpr double LOUDNESS_DB = -20;
constexpr double PEAK_CEILING_DB = -1;

enum class LayerKind {
    Noise,   // a steady band of noise: rain, wind, a rotor's wash
    Grains,  // short bursts of band-limited noise: crackles, drops, steps, snaps
    Tone,    // sine events that sweep in pitch: chirps, hoots, thumps, notes
};

struct SoundLayer {
    LayerKind kind = LayerKind::Noise;
    double gain = 1;
    double pan = 0;     // -1 left .. 1 right, stereo clips only
    bool wide = false;  // stereo noise that differs between the ears
    // Where in the clip the layer sounds, with linear fades at its ends.
    double start = 0;
    double length = -1;  // to the end of the clip
    double attack = 0;
    double release = 0;
    // A slow swell of the layer's level: gusts, a rotor's beat.
    double swellRate = 0;
    double swellDepth = 0;
    // Noise and grains: the band kept.
    double low = 20;
    double high = 18000;
    // Grains and tones: events at the times given, or at random at rate a second.
    std::vector<double> at;
    double rate = 0;
    double decay = 0.05;  // seconds for an event to fall to a third
    double spread = 0;    // 0..1: how much the events' levels differ
    // Tones: each event sweeps from one pitch to another over its length.
    double from = 440;
    double to = 440;
    double eventLength = 0.2;
    double eventAttack = 0.005;
    double detune = 0;  // 0..1: random pitch change between events
    double vibratoRate = 0;
    double vibratoDepth = 0;  // fraction of the pitch
    std::vector<double> harmonics{1};
};

struct SoundRecipe {
    std::string name;
    std::uint32_t seed = 1;
    double seconds = 1;
    int channels = 1;
    bool loop = false;
    std::string purpose;  // what the clip is for, for the list of clips
    std::vector<SoundLayer> layers;

    std::size_t Frames() const;

    // The recipe, or nothing with the reason in error. Unknown keys are errors, so that a typing
    // slip does not silently leave a layer at its default.
    static std::optional<SoundRecipe> Parse(std::string_view text, const std::string& name,
                                            std::string& error);
    static std::optional<SoundRecipe> Load(const std::string& file, std::string& error);
};

}  // namespace SoundGen
