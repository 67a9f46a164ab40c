/*
 * Compares both bars with the previous look until they match, then stays off until Begin.
 */
#include "sim/BarsSettling.h"

#include "sim/SimScreen.h"

namespace TarnwickSim {

void BarsSettling::Begin() {
    on_ = true;
    looks_ = 0;
    bars_ = {-1, -1};
}

bool BarsSettling::StillMoving(SimScreen& screen) {
    if (!on_) {
        return false;
    }
    const std::array<float, 2> bars{screen.Stat("Hydration"), screen.Stat("Calories")};
    // After 20 changed looks the 21st ends it, moving or not.
    if (bars != bars_ && ++looks_ <= MOST_LOOKS) {
        bars_ = bars;
        return true;
    }
    on_ = false;
    return false;
}

}  // namespace TarnwickSim
