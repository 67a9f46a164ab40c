#pragma once
// What the careful player makes, and how it works the crafting screen: a new hand drill when the
// fire screen offered no way left to make fire, a wooden spear when food runs short and it
// has none to fish and hunt with, and then snares out of a rope, for the traps screen to set. It
// asks for each at most once an hour, brings the recipe's card into view with the scroll buttons,
// makes it when the screen says it can, and reads from the card afterwards whether it worked.
#include <map>
#include <string>

#include "sim/SimStrategy.h"

namespace TarnwickSim {

class SimScreen;

class CarefulCrafting {
public:
    static constexpr const char* BACK = "Screens/Crafting/Back";
    static constexpr int WOOD_FOR_DRILL = 2;
    // Wood kept for the night's fire before any goes into a spear.
    static constexpr int WOOD_BEFORE_SPEAR = 3;
    static constexpr int MOST_MOVES = 24;
    // A card's slide takes eleven frames; the next look waits for it to end, since a card
    // sliding past is not yet the one the craft button makes.
    static constexpr double SLIDE_SECONDS = 1;

    // On the location page: the crafting button when something is to be made now, else nothing.
    SimMove OnLocation(SimScreen& screen, const std::string& hour, bool hungry, int wood);
    // On the crafting screen (while its back button can be pressed).
    SimMove OnScreen(SimScreen& screen, std::map<std::string, int>& tallies);
    // The fire screen showed no way of making fire.
    void NoFireTool() { noFireTool_ = true; }
    // Walking on: the next place may give a rope for snares.
    void LeftPlace() { snareLookedHere_ = false; }

private:
    SimMove Leave();
    void Learn(int held);

    std::string wanted_;  // the card of the recipe to make on this visit
    std::string askedAtHour_;
    bool noFireTool_ = false;
    bool hasSpear_ = false;
    bool snareLookedHere_ = false;
    bool attempted_ = false;
    bool sliding_ = false;
    int heldBefore_ = 0;
    int moves_ = 0;
};

}  // namespace TarnwickSim
