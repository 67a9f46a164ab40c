/*
 * Gives the survivor's moves for searching a place, resting off a snake bite and making a midday
 * signal fire. OnLocation picks which of these comes first and opens the screen for it;
 * OnExploreScreen and OnFireScreen then give one move per call until the visit is done. Both
 * record what was done in flags that OnLocation reads, so a finished job is not opened again. Read
 * feeds in what the closed panels said, and LeftPlace clears what belongs to one place.
 */
#include "sim/CarefulWilds.h"

#include <cstdlib>

#include "sim/SimScreen.h"

namespace TarnwickSim {

namespace {

const char* const EXPLORE = "Screens/Location/Actions/Explore";
const char* const REST = "Screens/Location/Actions/Rest";
const char* const STATUS = "Screens/Hud/Status";
const char* const DAY_WORD = "天 ";
const char* const FIRE = "Screens/Location/Actions/Fire";
const char* const WOOD = "Screens/Location/Actions/Wood";
const char* const WOOD_COUNT = "Screens/Location/Actions/Wood/Count";
const char* const EXPLORE_HERE = "Screens/Explore/Explore";
const char* const EXPLORES_LEFT = "Screens/Explore/Explore Left";
const char* const FORAGE_HERE = "Screens/Explore/Forage";
const char* const FORAGES_LEFT = "Screens/Explore/Forage Left";
const char* const EXPLORE_BACK = "Screens/Explore/Back";
const char* const LIGHT_SIGNAL = "Screens/Fire/Signal/Light";
const char* const SMOKE = "Screens/Fire/Signal/Smoke";
const char* const FIRE_BACK = "Screens/Fire/Back";
const char* const FIRE_TOOLS[] = {"Screens/Fire/Tools/Buttons/Matches",
                                  "Screens/Fire/Tools/Buttons/Fire Starter",
                                  "Screens/Fire/Tools/Buttons/Hand Drill"};
// The explore screen's visit is given up after this many moves.
constexpr int MOST_EXPLORE_MOVES = 6;

}  // namespace

// The bite, the full pack and the day last signalled on outlive the place, so a bite still calls
// for rest at the next one.
void CarefulWilds::LeftPlace() {
    explored_ = false;
    foraged_ = false;
    badPlaceForRescue_ = false;
}

// The checks are independent, so one text can count as both a bite and a find. A text adds one
// find however many things it names.
void CarefulWilds::Read(const std::string& text) {
    if (text.find("That snake bit me") != std::string::npos) {
        bitten_ = true;
        ++tallies_["snakebites"];
    }
    if (text.find("这个地区不是个好地方") != std::string::npos) {
        badPlaceForRescue_ = true;
    }
    if (text.find("我找到了") != std::string::npos) {
        ++tallies_["finds"];
    }
}

// With MIDDAY_HOURS at 6, a signalling day holds the survivor while 6 or more hours of light are
// left and lets go at 5.
bool CarefulWilds::WaitsForHelicopter(int hoursOfLight, bool dark) const {
    return SignalDay() && !dark && hoursOfLight >= MIDDAY_HOURS;
}

SimMove CarefulWilds::OnLocation(SimScreen& screen, int hoursOfLight, bool dark, float energy) {
    const std::string status = screen.Label(STATUS);
    // The number is read from just behind the day word: "天 25 / ..." gives 25, since atoi stops at
    // the first character that is no digit. A status without the word leaves the last known day
    // standing.
    if (const auto at = status.find(DAY_WORD); at != std::string::npos) {
        day_ = std::atoi(status.c_str() + at + std::string_view(DAY_WORD).size());
    }
    // Venom kills within hours unless a rest cures it: nothing else comes first.
    if (bitten_) {
        bitten_ = false;
        if (screen.IsClickable(REST)) {
            ++tallies_["venom rests"];
            return SimMove::Click(REST);
        }
    }
    // The window is 9 to 7 hours of light. The check of signalledOnDay_ keeps a day already dealt
    // with on the fire screen from opening it again.
    if (SignalDay() && !dark && signalledOnDay_ != day_ && hoursOfLight <= SIGNAL_FROM_HOURS &&
        hoursOfLight >= SIGNAL_TO_HOURS) {
        // Wood for the signal first, then the fire screen.
        if (screen.Number(WOOD_COUNT, 0) < WOOD_FOR_SIGNAL && screen.IsClickable(WOOD)) {
            return SimMove::Click(WOOD);
        }
        if (screen.IsClickable(FIRE)) {
            exploreMoves_ = 0;
            return SimMove::Click(FIRE);
        }
    }
    // Runs with 3 or 2 hours of light left; at 1 hour the search is over for the day.
    const bool late = !dark && hoursOfLight <= SEARCH_FROM_HOURS && hoursOfLight >= SEARCH_TO_HOURS;
    if (late && !packFull_ && energy > SEARCH_ABOVE_ENERGY && (!explored_ || !foraged_) &&
        screen.IsClickable(EXPLORE)) {
        exploreMoves_ = 0;
        return SimMove::Click(EXPLORE);
    }
    return {};
}

// Each flag is set before its click, so either search is tried once a place even if the click
// brings nothing. A usual visit is explore, forage, back.
SimMove CarefulWilds::OnExploreScreen(SimScreen& screen) {
    if (++exploreMoves_ <= MOST_EXPLORE_MOVES) {
        if (!explored_ && screen.Number(EXPLORES_LEFT, 0) > 0 && screen.IsClickable(EXPLORE_HERE)) {
            explored_ = true;
            ++tallies_["explorations"];
            return SimMove::Click(EXPLORE_HERE);
        }
        if (!foraged_ && screen.Number(FORAGES_LEFT, 0) > 0 && screen.IsClickable(FORAGE_HERE)) {
            foraged_ = true;
            ++tallies_["forages"];
            return SimMove::Click(FORAGE_HERE);
        }
    }
    // Both count as done on the way out, also when none were left, or OnLocation would open this
    // screen again.
    explored_ = true;
    foraged_ = true;
    return SimMove::Click(EXPLORE_BACK);
}

// Lighting the campfire does not mark the day, so the next call finds it burning and goes on to
// the signal. The other ways out do mark it, after which the empty move hands the screen back.
SimMove CarefulWilds::OnFireScreen(SimScreen& screen, int campfireMinutes) {
    if (!SignalDay() || signalledOnDay_ == day_) {
        return {};
    }
    if (screen.Number(SMOKE, 0) > 0) {
        signalledOnDay_ = day_;
        return SimMove::Click(FIRE_BACK);
    }
    if (campfireMinutes <= 0) {
        for (const char* tool : FIRE_TOOLS) {
            if (screen.IsClickable(tool)) {
                return SimMove::Click(tool);
            }
        }
    } else if (screen.IsClickable(LIGHT_SIGNAL)) {
        ++tallies_["signal fires"];
        signalledOnDay_ = day_;
        return SimMove::Click(LIGHT_SIGNAL);
    }
    // No way to make the fire or the smoke today.
    signalledOnDay_ = day_;
    return {};
}

}  // namespace TarnwickSim
