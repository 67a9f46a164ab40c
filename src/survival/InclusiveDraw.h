#pragma once
// A uniform integer with both bounds included, from the run's one random source (whose integer
// draws exclude the upper bound). An upper bound of INT_MAX cannot be reached, rather than wrap.
#include <climits>

#include "engine/Random.h"

namespace TarnwickGame {

inline int InclusiveDraw(Engine::Random& random, int low, int high) {
    return random.Range(low, high == INT_MAX ? high : high + 1);
}

}  // namespace TarnwickGame
