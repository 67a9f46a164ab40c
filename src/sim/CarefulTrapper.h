#pragma once
// The careful player's traps: in the last hours of light (or when night finds it on the location
// page) it sets one of each kind the place allows and it has the makings for (all the wood but a
// piece for the night's fire), and every snare it carries or has rope for. With a trap standing it
// stays the night there instead of walking on; the next morning, before it leaves, it looks at them
// and takes them down, so that the rope and the wood come along. A deadfall's trigger or a bird
// cage made at the crafting screen is set with only its bait, and comes back when taken down.
#include <map>
#include <string>

#include "sim/SimStrategy.h"

namespace TarnwickSim {

class SimScreen;

class CarefulTrapper {
public:
    static constexpr const char* OPEN = "Screens/Location/Actions/Traps";
    static constexpr const char* BACK = "Screens/Traps/Back";
    static constexpr int MOST_MOVES = 12;
    // Of daylight left: after the dusk's wood is gathered, so that the wood there is can be spared.
    static constexpr int SETTING_HOURS = 1;
    static constexpr int WOOD_KEPT = 1;  // a piece kept back for the night's fire
    // The kinds that a made trap can stand for.
    static constexpr int DEADFALL = 1;
    static constexpr int BIRD = 2;
    static constexpr int KINDS = 3;

    // On the location page, after the camp's chores: a move to the traps screen, or none.
    SimMove OnLocation(SimScreen& screen, bool dark, int daylightHours, int woodToSpare);
    // Traps stand here that are still to be looked at: the night is spent here.
    bool StaysTheNight() const { return placedHere_ && !checkedHere_; }
    // On the traps screen.
    SimMove OnTraps(SimScreen& screen);
    // Walking on: whatever was left standing is gone.
    void LeftPlace();
    void AddTallies(std::map<std::string, int>& tallies) const;
    // What the crafting screen's card of a made trap shows is held of it.
    void Carries(int kind, int count) { carried_[kind] = count; }
    int Carried(int kind) const { return carried_[kind]; }

private:
    enum class Visit { None, Set, Check };
    SimMove Leave();

    Visit visit_ = Visit::None;
    bool setHere_ = false;
    bool checkedHere_ = false;
    bool placedHere_ = false;
    int moves_ = 0;
    int kind_ = 0;  // the next kind to try on a setting visit
    int woodToSpare_ = 0;
    std::string lastTried_;      // the placed label of the kind last tried, before the try
    bool triedCarried_ = false;  // the last try was of a made trap from the pack
    int carried_[KINDS] = {};
    int fromPackHere_[KINDS] = {};  // made traps set here, which come back when taken down
    bool checked_ = false;
    bool collected_ = false;
    std::map<std::string, int> tallies_;
};

}  // namespace TarnwickSim
