#pragma once
// Small builders shared by the survival tests: counters with the figures a rule reads.
#include <string>

#include "core/MultipleRemaining.h"
#include "support/TestScene.h"

namespace SurvivalTest {

struct CounterFigures {
    int count = 0;
    int max = 10000;
    int low = 0;
    int high = 999;
};

inline TarnwickGame::MultipleRemaining* MakeCounter(TestSupport::TestScene& scene,
                                                    const std::string& path,
                                                    CounterFigures figures) {
    auto* counter = scene.Add<TarnwickGame::MultipleRemaining>(path);
    counter->remainingCount = figures.count;
    counter->remainingMax = figures.max;
    counter->lowValue = figures.low;
    counter->highValue = figures.high;
    return counter;
}

// A component of type T on the object of an existing counter.
template <class T>
T* On(TarnwickGame::MultipleRemaining* counter) {
    return counter->Object().AddComponent<T>();
}

}  // namespace SurvivalTest
