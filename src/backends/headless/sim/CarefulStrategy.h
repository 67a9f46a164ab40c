#pragma once
// Plays as a cautious player would: walks on by day while energy and condition allow, rests
// where it is by night or when worn out, and picks the path whose card warns of nothing it cannot
// afford right now (no water while thirsty, cold while chilled).
#include <array>
#include <string>

#include "backends/headless/sim/SimStrategy.h"

namespace Engine {

class CarefulStrategy : public SimStrategy {
public:
    static constexpr float LOW_ENERGY = 0.2f;
    static constexpr float LOW_CONDITION = 0.3f;
    static constexpr float LOW_HYDRATION = 0.35f;
    static constexpr float LOW_BODY_HEAT = 0.4f;
    // Resting only makes sense while the clock moves; after this long with the same hour shown,
    // the survivor walks on anyway.
    static constexpr double LONGEST_REST_SECONDS = 30;
    static constexpr double REST_STEP_SECONDS = 2;
    static constexpr float NEAR_FROZEN = 0.05f;
    static constexpr int LOOKS_BEFORE_SEARCHING = 5;

    std::string_view Name() const override { return "careful"; }
    SimMove NextMove(SimScreen& screen, Random& random) override;

private:
    SimMove OnLocation(SimScreen& screen);
    SimMove OnTravel(SimScreen& screen, Random& random, std::array<bool, 2> open);

    std::string restingAtHour_;
    double restedSeconds_ = 0;
    int idleLooks_ = 0;
};

}  // namespace Engine
