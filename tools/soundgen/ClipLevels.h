#pragma once
// What a clip measures: its peak, its plain RMS, its gated loudness (the mean level of its 50 ms
// blocks that are not near silence, so that a short snap and a long loop compare), and how its end
// meets its start, which is what a loop's join sounds like.
#include "Pcm.h"

namespace SoundGen {

struct ClipLevels {
    double peakDb = -200;
    double rmsDb = -200;
    double loudnessDb = -200;
    // The largest jump between the last frame and the first, and the typical step between
    // neighbouring samples inside the clip (its 99th percentile), both in sample units.
    double joinStep = 0;
    double innerStep = 0;
    // The level of the first and the last quarter second.
    double headDb = -200;
    double tailDb = -200;

    static ClipLevels Measure(const Pcm& pcm);
    // The gated loudness alone, which the generator normalises to.
    static double Loudness(const Pcm& pcm);
};

}  // namespace SoundGen
