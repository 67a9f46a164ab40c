#include "sim/CarefulTrapper.h"

#include "sim/SimScreen.h"

namespace TarnwickSim {

namespace {

const char* const KIND_ROWS[] = {"Screens/Traps/Kinds/Snare", "Screens/Traps/Kinds/Deadfall",
                                 "Screens/Traps/Kinds/Bird"};
const int SNARES = 0;  // a snare costs no wood, and crafted ones come in twos
// The firewood each kind is made of.
const int WOOD[] = {0, 2, 1};
const char* const CHECK = "Screens/Traps/Check";
const char* const COLLECT = "Screens/Traps/Collect";

std::string Row(int kind, const char* part) {
    return std::string(KIND_ROWS[kind]) + "/" + part;
}

}  // namespace

SimMove CarefulTrapper::OnLocation(SimScreen& screen, bool dark, int daylightHours,
                                   int woodToSpare) {
    if (!screen.IsClickable(OPEN)) {
        return {};
    }
    if (!dark && placedHere_ && !checkedHere_) {
        visit_ = Visit::Check;
    } else if ((dark || daylightHours <= SETTING_HOURS) && !setHere_) {
        visit_ = Visit::Set;
        kind_ = 0;
        woodToSpare_ = woodToSpare;
        lastTried_.clear();
    } else {
        return {};
    }
    moves_ = 0;
    checked_ = collected_ = false;
    return SimMove::Click(OPEN);
}

SimMove CarefulTrapper::Leave() {
    if (visit_ == Visit::Set) {
        setHere_ = true;
    } else if (visit_ == Visit::Check) {
        checkedHere_ = true;
    }
    visit_ = Visit::None;
    return SimMove::Click(BACK);
}

SimMove CarefulTrapper::OnTraps(SimScreen& screen) {
    if (visit_ == Visit::None || ++moves_ > MOST_MOVES) {
        return Leave();
    }
    if (visit_ == Visit::Check) {
        if (!checked_) {
            checked_ = true;
            for (int kind = 0; kind < KINDS; ++kind) {
                if (screen.IsShown(Row(kind, "Catch"))) {
                    ++tallies_["trap catches"];
                }
            }
            ++tallies_["trap checks"];
            return SimMove::Click(CHECK);
        }
        if (!collected_) {
            collected_ = true;
            for (int kind = 0; kind < KINDS; ++kind) {
                carried_[kind] += fromPackHere_[kind];
                fromPackHere_[kind] = 0;
            }
            return SimMove::Click(COLLECT);
        }
        return Leave();
    }
    // One trap of each kind the place allows, and snares as long as there are snares or rope to
    // set; a try that leaves the count as it was was refused (the makings are missing, or the
    // place holds no more), and that kind is not tried again here.
    if (!lastTried_.empty()) {
        const bool set = screen.Label(Row(kind_, "Placed")) != lastTried_;
        if (set) {
            ++tallies_["traps set"];
            placedHere_ = true;
            if (triedCarried_) {
                --carried_[kind_];
                ++fromPackHere_[kind_];
                ++tallies_["made traps set"];
            }
        }
        lastTried_.clear();
        if (!set || kind_ != SNARES) {
            ++kind_;
        }
    }
    for (; kind_ < KINDS; ++kind_) {
        const std::string set = Row(kind_, "Set");
        // A made trap in the pack goes up before one of firewood, and costs none.
        triedCarried_ = carried_[kind_] > 0;
        const int wood = triedCarried_ ? 0 : WOOD[kind_];
        if (wood <= woodToSpare_ && screen.IsClickable(set)) {
            woodToSpare_ -= wood;
            lastTried_ = screen.Label(Row(kind_, "Placed"));
            return SimMove::Click(set);
        }
    }
    return Leave();
}

void CarefulTrapper::LeftPlace() {
    setHere_ = false;
    checkedHere_ = false;
    placedHere_ = false;
    visit_ = Visit::None;
    for (int& left : fromPackHere_) {
        left = 0;  // left standing: gone with the place
    }
}

void CarefulTrapper::AddTallies(std::map<std::string, int>& tallies) const {
    for (const auto& [name, count] : tallies_) {
        tallies[name] += count;
    }
}

}  // namespace TarnwickSim
