#pragma once
// The careful player's rain catcher, once one stands at the camp: each hour it looks at the
// water screen, and when the catcher holds water and a bottle is empty it pours the rain into
// the bottles. Clean water, so it saves a fire for boiling. The catcher stays behind when the
// survivor walks on.
#include <map>
#include <string>

#include "sim/SimStrategy.h"

namespace TarnwickSim {

class SimScreen;

class CarefulRainwater {
public:
    // A visit to the water screen that its buttons keep from finishing is given up.
    static constexpr int MOST_MOVES = 4;

    // The shelter screen says whether a catcher stands here (its collect button replaces the
    // build button).
    void OnShelter(SimScreen& screen);
    // On the location page: a move to the water screen, or an empty move.
    SimMove OnLocation(SimScreen& screen, const std::string& hour);
    // On the water screen: the catcher picked as the source, then its bottles filled; an empty
    // move when there is nothing for it to do.
    SimMove OnWater(SimScreen& screen);
    void MovedOn();

    void Count(std::map<std::string, int>& tallies) const;

private:
    bool catcherHere_ = false;
    bool looking_ = false;
    int moves_ = 0;
    std::string lookedAtHour_;
    int pourings_ = 0;
};

}  // namespace TarnwickSim
