#pragma once
// Presses any button a click would reach, or now and then lets time pass: the player who tries
// everything, in any order, which is what finds the screens' faults.
#include "sim/SimStrategy.h"

namespace TarnwickSim {

class RandomStrategy : public SimStrategy {
public:
    static constexpr float WAIT_CHANCE = 0.1f;
    static constexpr double LONGEST_WAIT_SECONDS = 5;

    std::string_view Name() const override { return "random"; }
    SimMove NextMove(SimScreen& screen, Engine::Random& random) override;
};

}  // namespace TarnwickSim
