#include "sim/CarefulRainwater.h"

#include "sim/SimScreen.h"

namespace TarnwickSim {

namespace {

const char* const WATER = "Screens/Location/Actions/Water";
const char* const COLLECT = "Screens/Shelter/Rain Catcher/Collect";
const char* const CATCHER_SOURCE = "Screens/Water/Rain Catcher";
const char* const SOURCE_TITLE = "Screens/Water/Source/Title";
const char* const CATCHER_TITLE = "雨水收集器";
const char* const FILL = "Screens/Water/Source/Fill";

}  // namespace

void CarefulRainwater::OnShelter(SimScreen& screen) {
    catcherHere_ = screen.IsShown(COLLECT);
}

SimMove CarefulRainwater::OnLocation(SimScreen& screen, const std::string& hour) {
    if (!catcherHere_ || hour == lookedAtHour_ || !screen.IsClickable(WATER)) {
        return {};
    }
    lookedAtHour_ = hour;
    looking_ = true;
    moves_ = 0;
    return SimMove::Click(WATER);
}

SimMove CarefulRainwater::OnWater(SimScreen& screen) {
    if (!looking_ || ++moves_ > MOST_MOVES) {
        looking_ = false;
        return {};
    }
    // The screen keeps the source last picked: the catcher is picked again if another one was.
    if (screen.Label(SOURCE_TITLE) != CATCHER_TITLE && screen.IsClickable(CATCHER_SOURCE)) {
        return SimMove::Click(CATCHER_SOURCE);
    }
    looking_ = false;
    // Shown only while the catcher holds water and a bottle is empty.
    if (screen.IsClickable(FILL)) {
        ++pourings_;
        return SimMove::Click(FILL);
    }
    return {};
}

void CarefulRainwater::MovedOn() {
    catcherHere_ = false;
    looking_ = false;
    lookedAtHour_.clear();
}

void CarefulRainwater::Count(std::map<std::string, int>& tallies) const {
    tallies["rainwater poured"] = pourings_;
}

}  // namespace TarnwickSim
