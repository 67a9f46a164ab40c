/*
 * Measures the level of a clip and how well it would repeat, from interleaved float samples.
 * Averages are taken over squared samples, and decibels serve for the gates and the results, with
 * -200 standing for silence. Measure fills the whole record and gets the gated figure from
 * Loudness, which goes over the clip's blocks once and then over the kept levels twice.
 */
#include "ClipLevels.h"

#include <algorithm>
#include <cmath>

namespace SoundGen {

namespace {

constexpr double BLOCK_SECONDS = 0.05;
constexpr double ABSOLUTE_GATE_DB = -70;
// Counted from the mean of the blocks that passed the absolute gate: with that mean at -20 dB,
// blocks at or below -30 dB drop out.
constexpr double RELATIVE_GATE_DB = -10;
// Long enough to hold more than one crackle or drop, so that the level of a bed is what compares.
constexpr double EDGE_SECONDS = 0.25;

double Db(double meanSquare) {
    // A factor of 10 because the input is already squared; the peak in Measure is an amplitude and
    // takes 20. A steady 0.5 gives about -6 dB either way.
    return meanSquare > 0 ? 10 * std::log10(meanSquare) : -200;
}

double MeanSquare(const Pcm& pcm, std::size_t firstFrame, std::size_t frames) {
    double sum = 0;
    const std::size_t begin = firstFrame * pcm.channels;
    // The last block may run past the end, so it is cut here and averaged over the samples it
    // really has.
    const std::size_t end = std::min(pcm.samples.size(), (firstFrame + frames) * pcm.channels);
    for (std::size_t i = begin; i < end; ++i) {
        sum += static_cast<double>(pcm.samples[i]) * pcm.samples[i];
    }
    return end > begin ? sum / static_cast<double>(end - begin) : 0;
}

}  // namespace

double ClipLevels::Loudness(const Pcm& pcm) {
    // At 44100 Hz this is 2205 frames. The minimum of 1 keeps the loop below advancing at very low
    // rates.
    const std::size_t block = std::max<std::size_t>(1, std::lround(BLOCK_SECONDS * pcm.rate));
    std::vector<double> blocks;
    for (std::size_t frame = 0; frame < pcm.Frames(); frame += block) {
        const double level = MeanSquare(pcm, frame, block);
        if (Db(level) > ABSOLUTE_GATE_DB) {
            blocks.push_back(level);
        }
    }
    if (blocks.empty()) {
        return -200;
    }
    double mean = 0;
    for (double level : blocks) {
        mean += level;
    }
    mean /= static_cast<double>(blocks.size());
    const double gate = Db(mean) + RELATIVE_GATE_DB;
    double kept = 0;
    std::size_t count = 0;
    for (double level : blocks) {
        if (Db(level) > gate) {
            kept += level;
            ++count;
        }
    }
    // The count cannot be zero, as the loudest block is at least as high as the mean and so lies
    // above the gate.
    return Db(kept / static_cast<double>(count));
}

ClipLevels ClipLevels::Measure(const Pcm& pcm) {
    ClipLevels levels;
    const std::size_t frames = pcm.Frames();
    if (frames == 0) {
        return levels;
    }
    double peak = 0;
    for (float sample : pcm.samples) {
        peak = std::max(peak, static_cast<double>(std::fabs(sample)));
    }
    levels.peakDb = peak > 0 ? 20 * std::log10(peak) : -200;
    levels.rmsDb = Db(MeanSquare(pcm, 0, frames));
    levels.loudnessDb = Loudness(pcm);

    std::vector<double> steps;
    steps.reserve(pcm.samples.size());
    for (std::size_t frame = 1; frame < frames; ++frame) {
        for (int c = 0; c < pcm.channels; ++c) {
            steps.push_back(std::fabs(pcm.samples[frame * pcm.channels + c] -
                                      pcm.samples[(frame - 1) * pcm.channels + c]));
        }
    }
    if (!steps.empty()) {
        // With 200 steps this picks index 198. nth_element puts just that element in its sorted
        // place, which is cheaper than a full sort.
        const auto at = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
        std::nth_element(steps.begin(), at, steps.end());
        levels.innerStep = *at;
    }
    for (int c = 0; c < pcm.channels; ++c) {
        levels.joinStep = std::max(
            levels.joinStep, static_cast<double>(std::fabs(
                                 pcm.samples[c] - pcm.samples[(frames - 1) * pcm.channels + c])));
    }
    // A clip shorter than a quarter second is measured whole for both head and tail.
    const std::size_t edge = std::min(frames, static_cast<std::size_t>(EDGE_SECONDS * pcm.rate));
    levels.headDb = Db(MeanSquare(pcm, 0, edge));
    levels.tailDb = Db(MeanSquare(pcm, frames - edge, edge));
    return levels;
}

}  // namespace SoundGen
