/*
 * Turns a recipe into interleaved float samples. Each layer, or each ear of a wide one, is
 * rendered alone into a buffer of doubles by its own seeded generator: noise or events first, then
 * the band filter, except for tones, then gain, fades and swell. The buffers are panned and
 * summed, then a loop is folded or a one-shot faded, and the result is scaled last, so that the
 * level measured is that of the finished clip. The order of random draws within a layer is part of
 * the result, so moving one changes how existing recipes sound.
 */
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "ClipLevels.h"

namespace SoundGen {

namespace {

constexpr double TAU = 2 * std::numbers::pi;
constexpr double ONE_SHOT_FADE_IN = 0.002;
constexpr double ONE_SHOT_FADE_OUT = 0.015;
// An event's envelope is cut once it is this far down.
constexpr double EVENT_FLOOR = 0.001;
constexpr double EVENT_END_FADE = 0.005;

// splitmix64: small, fast and the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // The state steps by an odd constant and wraps, so any seed works, zero included. The output
    // is mixed from a copy and never fed back into the state.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // [0, 1)
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    double Signed() { return 2 * Uniform() - 1; }

private:
    std::uint64_t state_;
};

// A second-order Butterworth section (the usual cookbook form).
class Biquad {
public:
    static Biquad LowPass(double cutoff) { return Make(cutoff, false); }
    static Biquad HighPass(double cutoff) { return Make(cutoff, true); }

    double Step(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    // The divisor of alpha is twice a Q of 1/sqrt(2), which gives the flat Butterworth response.
    // All coefficients are divided by a0 so that Step need not. The cutoff has to lie between 0
    // and half of RATE: past that the sine turns negative, a2 exceeds 1 and the filter grows
    // without bound.
    static Biquad Make(double cutoff, bool high) {
        const double w = TAU * cutoff / RATE;
        const double alpha = std::sin(w) / (2 * std::numbers::sqrt2 / 2);
        const double cosw = std::cos(w);
        const double a0 = 1 + alpha;
        Biquad f;
        if (high) {
            f.b0_ = (1 + cosw) / 2 / a0;
            f.b1_ = -(1 + cosw) / a0;
        } else {
            f.b0_ = (1 - cosw) / 2 / a0;
            f.b1_ = (1 - cosw) / a0;
        }
        f.b2_ = f.b0_;
        f.a1_ = -2 * cosw / a0;
        f.a2_ = (1 - alpha) / a0;
        return f;
    }

    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Two sections a side: a band with fourth-order edges, steep enough that a rain hiss and a wind
// roar do not bleed into each other.
void BandFilter(std::vector<double>& signal, double low, double high) {
    // Each section is 3 dB down at its cutoff, so a pair is 6 dB down at low and at high. The
    // sections start at rest for every call, which keeps layers independent.
    Biquad stages[] = {Biquad::HighPass(low), Biquad::HighPass(low), Biquad::LowPass(high),
                       Biquad::LowPass(high)};
    for (double& x : signal) {
        for (Biquad& stage : stages) {
            x = stage.Step(x);
        }
    }
}

// A loop's own times come round again past its end, so that the part laid over its start holds
// the same events as the start does.
std::vector<double> EventTimes(const SoundLayer& layer, double seconds, double loopSeconds,
                               Random& random) {
    // With a 4 s loop rendered to 4.5 s, an event at 0.2 is repeated at 4.2, while one at 1.0
    // would fall at 5.0 and is not. One-shots pass loopSeconds as 0 and get no repeats. The
    // repeats are appended, so the list need not be in time order.
    if (!layer.at.empty()) {
        std::vector<double> times = layer.at;
        for (double t : layer.at) {
            if (loopSeconds > 0 && t + loopSeconds < seconds) {
                times.push_back(t + loopSeconds);
            }
        }
        return times;
    }
    std::vector<double> times;
    // Exponential gaps averaging 1/rate seconds: a draw of 0.5 at rate 2 gives 0.693 / 2, about
    // 0.35 s. Uniform stays below 1, so the logarithm never sees zero. At rate 0 the first time is
    // not below seconds, and there are no events.
    for (double t = -std::log(1 - random.Uniform()) / layer.rate; t < seconds;
         t += -std::log(1 - random.Uniform()) / layer.rate) {
        times.push_back(t);
    }
    return times;
}

void AddNoise(std::vector<double>& out, Random& random) {
    for (double& x : out) {
        x = random.Signed();
    }
}

void AddGrains(const SoundLayer& layer, double loopSeconds, std::vector<double>& out,
               Random& random) {
    const double seconds = static_cast<double>(out.size()) / RATE;
    // With a decay of 0.05 s the floor of 0.001 is reached after 6.9 decays, about 0.345 s or
    // 15231 frames.
    const std::size_t span = static_cast<std::size_t>(-std::log(EVENT_FLOOR) * layer.decay * RATE);
    for (double time : EventTimes(layer, seconds, loopSeconds, random)) {
        // Drawn even when spread is 0, so that turning spread on leaves the times and the noise of
        // the grains as they were. A spread of 0.5 gives levels between 0.5 and 1.
        const double level = 1 - layer.spread * random.Uniform();
        const auto first = static_cast<std::size_t>(std::max(0.0, time) * RATE);
        for (std::size_t i = 0; i < span && first + i < out.size(); ++i) {
            const double t = static_cast<double>(i) / RATE;
            out[first + i] += level * std::exp(-t / layer.decay) * random.Signed();
        }
    }
}

// The decay counts from the end of the attack, not from the event's start. With the default fields
// the level is about 0.37 at 0.055 s, and at 0.1975 s the closing fade halves what is left,
// reaching zero at eventLength so that a slowly decaying tone does not stop with a click.
double ToneEnvelope(const SoundLayer& layer, double t) {
    const double rise = layer.eventAttack > 0 ? std::min(1.0, t / layer.eventAttack) : 1.0;
    const double fall =
        t > layer.eventAttack ? std::exp(-(t - layer.eventAttack) / layer.decay) : 1.0;
    const double end = std::min(1.0, (layer.eventLength - t) / EVENT_END_FADE);
    return rise * fall * std::max(0.0, end);
}

void AddTones(const SoundLayer& layer, double loopSeconds, std::vector<double>& out,
              Random& random) {
    const double seconds = static_cast<double>(out.size()) / RATE;
    const auto span = static_cast<std::size_t>(layer.eventLength * RATE);
    for (double time : EventTimes(layer, seconds, loopSeconds, random)) {
        const double level = 1 - layer.spread * random.Uniform();
        const double pitch = 1 + layer.detune * random.Signed();
        const auto first = static_cast<std::size_t>(std::max(0.0, time) * RATE);
        double phase = 0;
        for (std::size_t i = 0; i < span && first + i < out.size(); ++i) {
            const double t = static_cast<double>(i) / RATE;
            // The sweep moves by equal ratios, not equal steps in hertz: from 400 to 1600 it
            // passes 800 halfway. Both pitches must be above zero.
            const double sweep = std::pow(layer.to / layer.from, t / layer.eventLength);
            const double vibrato = 1 + layer.vibratoDepth * std::sin(TAU * layer.vibratoRate * t);
            const double frequency = layer.from * pitch * sweep * vibrato;
            // The phase is summed frame by frame because the frequency moves; taking the sine of
            // frequency times t would bend the pitch away from the sweep.
            phase += TAU * frequency / RATE;
            double value = 0;
            for (std::size_t h = 0; h < layer.harmonics.size(); ++h) {
                // Partials at or above half the rate would fold back as false lower tones. At 8000
                // Hz the second, at 16000, is kept and the third, at 24000, is dropped; the test
                // is made for every frame as the pitch moves.
                if (frequency * static_cast<double>(h + 1) < RATE / 2.0) {
                    value += layer.harmonics[h] * std::sin(phase * static_cast<double>(h + 1));
                }
            }
            out[first + i] += level * ToneEnvelope(layer, t) * value;
        }
    }
}

// The layer's place in the clip, its fades and its swell.
void ShapeLayer(const SoundLayer& layer, std::vector<double>& out, Random& random) {
    const double total = static_cast<double>(out.size()) / RATE;
    // In a loop total includes the overlap, so a layer of open length runs on, and releases, in
    // the part that FoldLoop lays over the start.
    const double end = layer.length < 0 ? total : layer.start + layer.length;
    const double swellPhase = TAU * random.Uniform();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        double shape = (t < layer.start || t >= end) ? 0.0 : 1.0;
        if (shape > 0 && layer.attack > 0) {
            // Attack and release combine by the lower of the two, so when they overlap the layer
            // peaks below full level instead of jumping.
            shape = std::min(shape, (t - layer.start) / layer.attack);
        }
        if (shape > 0 && layer.release > 0) {
            shape = std::min(shape, (end - t) / layer.release);
        }
        if (layer.swellDepth > 0) {
            // The sine is mapped to 0..1, so a depth of 0.6 moves the level between 0.4 and 1. The
            // phase is drawn from the layer's seed, so the two ears of a wide layer swell at
            // different moments.
            shape *= 1 - layer.swellDepth *
                             (0.5 + 0.5 * std::sin(TAU * layer.swellRate * t + swellPhase));
        }
        out[i] *= layer.gain * shape;
    }
}

std::vector<double> RenderLayer(const SoundLayer& layer, std::size_t frames, double loopSeconds,
                                std::uint64_t seed) {
    Random random(seed);
    std::vector<double> out(frames, 0.0);
    switch (layer.kind) {
        case LayerKind::Noise:
            AddNoise(out, random);
            BandFilter(out, layer.low, layer.high);
            break;
        case LayerKind::Grains:
            AddGrains(layer, loopSeconds, out, random);
            BandFilter(out, layer.low, layer.high);
            break;
        case LayerKind::Tone:
            AddTones(layer, loopSeconds, out, random);
            break;
    }
    // Shaping comes after the filter, so the filter's ringing cannot spill outside the layer's
    // start and end.
    ShapeLayer(layer, out, random);
    return out;
}

// Layer 2, channel 1 gives the factor 514. The odd multiplier keeps different factors apart, and
// the added 1 keeps the first from being zero. The seed depends on the layer's position, so
// inserting or reordering layers changes the randomness of those that move.
std::uint64_t LayerSeed(std::uint32_t seed, std::size_t layer, int channel) {
    return (static_cast<std::uint64_t>(seed) << 32) ^ (layer * 0x100 + channel + 1) * 0x2545F491ULL;
}

// Lays the overlap past the loop's end over its start with an equal-power fade: the last frame
// is followed, as the loop comes round, by the very frame it was rendered next to.
void FoldLoop(std::vector<double>& channel, std::size_t frames) {
    // The channel must hold at least frames samples, and the overlap must not exceed frames, or
    // the tail would be read after being overwritten. LoopOverlap keeps it to a quarter at most.
    const std::size_t overlap = channel.size() - frames;
    for (std::size_t i = 0; i < overlap; ++i) {
        const double w = (static_cast<double>(i) + 0.5) / static_cast<double>(overlap);
        channel[i] = channel[i] * std::sin(w * std::numbers::pi / 2) +
                     channel[frames + i] * std::cos(w * std::numbers::pi / 2);
    }
    channel.resize(frames);
}

// The fades take 88 and 661 frames, and the first and last samples become exactly zero. In a clip
// too short for both, the lower weight wins.
void FadeEnds(std::vector<double>& channel) {
    const auto in = static_cast<std::size_t>(ONE_SHOT_FADE_IN * RATE);
    const auto out = static_cast<std::size_t>(ONE_SHOT_FADE_OUT * RATE);
    for (std::size_t i = 0; i < channel.size(); ++i) {
        double shape = 1;
        if (i < in) {
            shape = static_cast<double>(i) / static_cast<double>(in);
        }
        const std::size_t left = channel.size() - 1 - i;
        if (left < out) {
            shape = std::min(shape, static_cast<double>(left) / static_cast<double>(out));
        }
        channel[i] *= shape;
    }
}

void Normalise(Pcm& pcm) {
    const double loudness = ClipLevels::Loudness(pcm);
    // A reading this low would ask for 180 dB of gain or more, so a silent clip is left as it is.
    if (loudness <= -200) {
        return;
    }
    double gain = std::pow(10.0, (LOUDNESS_DB - loudness) / 20);
    double peak = 0;
    for (float sample : pcm.samples) {
        peak = std::max(peak, static_cast<double>(std::fabs(sample)));
    }
    const double ceiling = std::pow(10.0, PEAK_CEILING_DB / 20);
    // The ceiling is about 0.891. A clip at -30 dB asks for a gain of 3.16, but with a peak of 0.5
    // it gets 1.78 and ends near -25 dB: peaky clips stay quieter than the target rather than
    // being limited.
    gain = std::min(gain, ceiling / peak);
    for (float& sample : pcm.samples) {
        sample = static_cast<float>(sample * gain);
    }
}

}  // namespace

std::size_t SoundSynth::LoopOverlap(std::size_t frames) {
    // A 1 s loop overlaps by 11025 frames; from 2 s up the overlap stays at half a second.
    return std::min<std::size_t>(RATE / 2, frames / 4);
}

Pcm SoundSynth::Render(const SoundRecipe& recipe) {
    const std::size_t frames = recipe.Frames();
    const std::size_t rendered = frames + (recipe.loop ? LoopOverlap(frames) : 0);
    const double loopSeconds = recipe.loop ? static_cast<double>(frames) / RATE : 0;
    std::vector<std::vector<double>> channels(recipe.channels, std::vector<double>(rendered, 0.0));
    for (std::size_t l = 0; l < recipe.layers.size(); ++l) {
        const SoundLayer& layer = recipe.layers[l];
        // A wide layer ignores pan and goes to both ears at full gain. In a mono clip it takes the
        // ordinary path below.
        if (recipe.channels == 2 && layer.wide) {
            for (int c = 0; c < 2; ++c) {
                const auto part =
                    RenderLayer(layer, rendered, loopSeconds, LayerSeed(recipe.seed, l, c));
                for (std::size_t i = 0; i < rendered; ++i) {
                    channels[c][i] += part[i];
                }
            }
            continue;
        }
        const auto part = RenderLayer(layer, rendered, loopSeconds, LayerSeed(recipe.seed, l, 0));
        const double angle = (std::clamp(layer.pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
        // Equal-power panning: the centre gives each side 0.707, and the squares sum to 1 at every
        // position. Mono keeps the layer at 1 and ignores pan. With two entries here, a recipe can
        // have at most two channels.
        const double sides[] = {recipe.channels == 2 ? std::cos(angle) : 1.0, std::sin(angle)};
        for (int c = 0; c < recipe.channels; ++c) {
            for (std::size_t i = 0; i < rendered; ++i) {
                channels[c][i] += sides[c] * part[i];
            }
        }
    }
    for (auto& channel : channels) {
        // A loop gets no end fades, since they would put a dip at the seam.
        if (recipe.loop) {
            FoldLoop(channel, frames);
        } else {
            FadeEnds(channel);
        }
    }
    Pcm pcm;
    pcm.channels = recipe.channels;
    pcm.rate = RATE;
    pcm.samples.resize(frames * recipe.channels);
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < recipe.channels; ++c) {
            // The sum may go beyond 1 here; floats hold it, and Normalise then brings it under the
            // ceiling.
            pcm.samples[i * recipe.channels + c] = static_cast<float>(channels[c][i]);
        }
    }
    Normalise(pcm);
    return pcm;
}

}  // namespace SoundGen
