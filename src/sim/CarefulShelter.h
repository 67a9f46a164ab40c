#pragma once
// The careful player's shelter and rest: in the last hours of light it stays where it is for the
// night and builds the shelter up until it keeps the rain out, sets a rain catcher when it rains
// and a trash bag is at hand, and rests four hours by day when worn out. The night itself is
// slept through on the night's screen. A shelter still unfinished on the evening's look gets a
// woven panel, when there is wood for one, fitted at once, in the dark too.
#include <map>
#include <string>

#include "sim/SimStrategy.h"

namespace TarnwickSim {

class SimScreen;

class CarefulShelter {
public:
    // Daylight hours left when the survivor stops for the night and builds.
    static constexpr int EVENING_HOURS = 2;
    // Progress at which the shelter keeps the rain out (a great shelter).
    static constexpr int GOOD_ENOUGH = 50;
    static constexpr float BAR_AT_REST = 0.01f;
    static constexpr float RESTS_BELOW_ENERGY = 0.15f;
    // A visit to the shelter or rest screen that the screens keep from finishing is given up.
    static constexpr int MOST_MOVES = 8;

    // On the location page: a move to the shelter or rest screen, or an empty move.
    SimMove OnLocation(SimScreen& screen, const std::string& hour, bool dark, float energy);
    // On the shelter or the rest screen (whichever is up).
    SimMove OnShelter(SimScreen& screen);
    SimMove OnRest(SimScreen& screen);
    // Evening has come at this place: no more walking today.
    bool StaysTonight(SimScreen& screen, bool dark) const;
    // The survivor walks on: the shelter and the catcher stay behind.
    void MovedOn();
    // The night is spent at a place whose shelter was last seen unfinished, and no panel is in
    // the pack.
    bool WantsPanel(bool dark) const {
        return (dark || staying_) && progress_ >= 0 && progress_ < GOOD_ENOUGH && panels_ == 0;
    }
    // What the crafting screen's card of the panel shows is held.
    void CarriesPanels(int count) { panels_ = count; }
    // What the shelter or rest screen is called by its back button.
    static const char* ShelterBack();
    static const char* RestBack();

    void Count(std::map<std::string, int>& tallies) const;

private:
    SimMove Leave(const char* back);

    bool staying_ = false;
    bool shelterDone_ = false;
    bool catcherTried_ = false;
    std::string visitedAtHour_;
    std::string restedAtHour_;
    int moves_ = 0;
    float lastEnergy_ = -1;
    int progress_ = -1;  // as the shelter screen last showed it here; -1 before a look
    int panels_ = 0;
    int panelsFitted_ = 0;
    int hoursBuilt_ = 0;
    int catchers_ = 0;
    int rests_ = 0;
};

}  // namespace TarnwickSim
