/*
 * Decides on the location page, at most once per hour label at a place, whether to open the
 * shelter or rest screen, then works that screen one click per call until it leaves. OnLocation
 * chooses from the light left, the rain and the progress that OnShelter last read. On the shelter
 * screen a rain catcher comes before a panel, and a panel before building. MovedOn forgets the
 * place but keeps the panels carried and the totals.
 */
#include "sim/CarefulShelter.h"

#include <cmath>

#include "sim/SimScreen.h"

namespace TarnwickSim {

namespace {

const char* const SHELTER = "Screens/Location/Actions/Shelter";
const char* const REST = "Screens/Location/Actions/Rest";
const char* const RAINING = "Screens/Location/Background/Sky/Rain";
const char* const HOUR = "Screens/Hud/Time";
const char* const SHELTER_BACK = "Screens/Shelter/Back";
const char* const PROGRESS = "Screens/Shelter/Quality";
const char* const BUILD[] = {"Screens/Shelter/Lean-to/Build", "Screens/Shelter/Platform/Build"};
const char* const FIT[] = {"Screens/Shelter/Lean-to/Fit Panel",
                           "Screens/Shelter/Platform/Fit Panel"};
const char* const CATCHER = "Screens/Shelter/Rain Catcher/Build";
const char* const BAGS = "Screens/Shelter/Rain Catcher/Bags";
const char* const REST_BACK = "Screens/Rest/Back";
const char* const REST_LONG = "Screens/Rest/Rest Long";

// "庇护所的进度 57 / 125".
int Progress(SimScreen& screen) {
    return screen.Number(PROGRESS, 0);
}

}  // namespace

const char* CarefulShelter::ShelterBack() {
    return SHELTER_BACK;
}

const char* CarefulShelter::RestBack() {
    return REST_BACK;
}

bool CarefulShelter::StaysTonight(SimScreen& screen, bool dark) const {
    return staying_ && !dark && screen.Number(HOUR, 99) <= EVENING_HOURS;
}

SimMove CarefulShelter::OnLocation(SimScreen& screen, const std::string& hour, bool dark,
                                   float energy) {
    if (dark) {
        staying_ = false;  // the night is here; the next evening decides anew
    }
    if (hour == visitedAtHour_) {
        return {};
    }
    const bool evening = !dark && screen.Number(HOUR, 99) <= EVENING_HOURS;
    // Once set, this holds until dark or MovedOn, even if a later look no longer counts as
    // evening.
    staying_ = staying_ || evening;
    const bool raining = screen.IsShown(RAINING);
    // Progress of -1 means not yet seen here, so carried panels alone do not cause a visit.
    const bool panelToFit = panels_ > 0 && progress_ >= 0 && progress_ < GOOD_ENOUGH;
    if (screen.IsClickable(SHELTER) &&
        ((evening && !shelterDone_) || (raining && !catcherTried_) || panelToFit)) {
        visitedAtHour_ = hour;
        moves_ = 0;
        return SimMove::Click(SHELTER);
    }
    // Worn out by day: four hours lying down (energy comes back in a good shelter, stamina and
    // condition anywhere). The bar glides toward the count from nearly empty at the start of a
    // game: only a bar that has come to rest is believed.
    const bool settled = std::abs(energy - lastEnergy_) < BAR_AT_REST;
    // Starts at -1, so the first look cannot count as settled: energy 0.10 differs by 1.10. A
    // second look at 0.10 does, and is below 0.15.
    lastEnergy_ = energy;
    if (!dark && settled && energy < RESTS_BELOW_ENERGY && staying_ && shelterDone_ &&
        restedAtHour_ != hour && screen.IsClickable(REST)) {
        restedAtHour_ = hour;
        visitedAtHour_ = hour;
        moves_ = 0;
        return SimMove::Click(REST);
    }
    return {};
}

SimMove CarefulShelter::Leave(const char* back) {
    moves_ = 0;
    return SimMove::Click(back);
}

SimMove CarefulShelter::OnShelter(SimScreen& screen) {
    if (++moves_ > MOST_MOVES) {
        return Leave(SHELTER_BACK);
    }
    if (!catcherTried_ && screen.IsShown(RAINING)) {
        // Set before the bags are checked, so rain without a bag does not bring the survivor back
        // every hour; MovedOn allows another try.
        catcherTried_ = true;
        if (screen.IsClickable(CATCHER) && screen.Number(BAGS, 0) > 0) {
            ++catchers_;
            return SimMove::Click(CATCHER);
        }
    }
    progress_ = Progress(screen);
    if (panels_ > 0 && progress_ < GOOD_ENOUGH) {
        for (const char* fit : FIT) {
            if (screen.IsClickable(fit)) {
                // Counted down on the click, without waiting for the result; CarriesPanels later
                // replaces the count with what the crafting card shows.
                --panels_;
                ++panelsFitted_;
                progress_ = -1;  // not known again until the screen shows it
                return SimMove::Click(fit);
            }
        }
    }
    if (staying_ && !shelterDone_) {
        if (progress_ < GOOD_ENOUGH) {
            for (const char* build : BUILD) {
                if (screen.IsClickable(build)) {
                    ++hoursBuilt_;
                    // One hour per visit: the hour after, the page is looked at again.
                    return SimMove::Click(build);
                }
            }
        }
        // Reached at progress 50 or more, or when neither build button can be pressed. Either way
        // building ends at this place, and day rests, which need this flag, become possible.
        shelterDone_ = true;
    }
    return Leave(SHELTER_BACK);
}

SimMove CarefulShelter::OnRest(SimScreen& screen) {
    if (++moves_ <= MOST_MOVES && screen.IsClickable(REST_LONG)) {
        ++rests_;
        moves_ = 0;
        return SimMove::Click(REST_LONG);
    }
    return Leave(REST_BACK);
}

void CarefulShelter::MovedOn() {
    staying_ = false;
    shelterDone_ = false;
    catcherTried_ = false;
    // Back to unknown, so WantsPanel stays false at the next place until its shelter screen has
    // been read.
    progress_ = -1;
    visitedAtHour_.clear();
}

// Assigns running totals rather than adding, so repeated calls on one map do not double them.
void CarefulShelter::Count(std::map<std::string, int>& tallies) const {
    tallies["shelter hours"] = hoursBuilt_;
    tallies["rain catchers"] = catchers_;
    tallies["day rests"] = rests_;
    tallies["panels fitted"] = panelsFitted_;
}

}  // namespace TarnwickSim
