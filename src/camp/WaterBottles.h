#pragma once
// Filling every empty bottle at once: the empties go to none and the full ones gain as many (as
// far as their maximum allows). Returns how many bottles were filled.
#include "core/MultipleRemaining.h"

namespace TarnwickGame {

inline int FillEveryEmptyBottle(MultipleRemaining& emptyBottles, MultipleRemaining& filled) {
    const int bottles = emptyBottles.GetRemainingCount();
    emptyBottles.SetRemainingCountTo(0);
    filled.IncreaseRemainingCountBy(bottles);
    return bottles;
}

}  // namespace TarnwickGame
