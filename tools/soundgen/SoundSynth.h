#pragma once
// Renders a recipe into samples: each layer on its own, summed, a loop folded so that its end runs
// into its start, a one-shot given short fades so that it starts and stops without a click, and the
// whole brought to the game's one loudness. Only the recipe's seed drives the randomness, through
// a generator of our own, so the samples do not depend on the standard library's.
#include "Pcm.h"
#include "SoundRecipe.h"

namespace SoundGen {

class SoundSynth {
public:
    static Pcm Render(const SoundRecipe& recipe);

    // A loop renders this much more than its length and lays the extra over its start.
    static std::size_t LoopOverlap(std::size_t frames);
};

}  // namespace SoundGen
