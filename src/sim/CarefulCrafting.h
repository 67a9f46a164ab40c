#pragma once
// What the careful player makes, and how it works the crafting screen: a new hand drill when the
// fire screen offered no way left to make fire, a wooden spear when food runs short and it
// has none to fish and hunt with, and then snares out of a rope, for the traps screen to set; with
// no rope, a deadfall's trigger when the bait card shows bait, or a bird cage when berries were
// found. By the evening's fire at a place with water, a bark pot when every bottle is full; on a
// night at an unfinished shelter, a woven panel to fit. It asks for each at most once an hour,
// brings the recipe's card into view with the scroll buttons, makes it when the screen says it
// can, and reads from the card afterwards whether it worked.
#include <map>
#include <string>

#include "sim/SimStrategy.h"

namespace TarnwickSim {

class SimScreen;
class CarefulShelter;
class CarefulTrapper;

class CarefulCrafting {
public:
    static constexpr const char* BACK = "Screens/Crafting/Back";
    static constexpr int WOOD_FOR_DRILL = 2;
    // Wood kept for the night's fire before any goes into a spear.
    static constexpr int WOOD_BEFORE_SPEAR = 3;
    // A piece is kept for the night's fire before wood goes into a trap, a pot or a panel, as
    // before a trap is set of wood.
    static constexpr int WOOD_KEPT = 1;
    static constexpr int WOOD_FOR_TRAP = 2;
    static constexpr int WOOD_FOR_POT = 2;
    static constexpr int WOOD_FOR_PANEL = 3;
    // Bark pots made in a game: with two more bottles, a day's walk between waters is drunk for.
    static constexpr int MOST_POTS = 2;
    // Daylight hours left that count as the evening.
    static constexpr int EVENING_HOURS = 2;
    static constexpr int MOST_MOVES = 24;
    // A card's slide takes eleven frames; the next look waits for it to end, since a card
    // sliding past is not yet the one the craft button makes.
    static constexpr double SLIDE_SECONDS = 1;

    // A made trap is told to the trapper and a panel to the shelter, which set and fit them.
    explicit CarefulCrafting(CarefulTrapper* trapper = nullptr, CarefulShelter* shelter = nullptr)
        : trapper_(trapper), shelter_(shelter) {}

    // On the location page: the crafting button when something is to be made now, else nothing.
    SimMove OnLocation(SimScreen& screen, const std::string& hour, bool hungry, int wood);
    // On the crafting screen (while its back button can be pressed).
    SimMove OnScreen(SimScreen& screen, std::map<std::string, int>& tallies);
    // The fire screen showed no way of making fire.
    void NoFireTool() { noFireTool_ = true; }
    // What the game told in a result or notice: berries found are bait for a bird cage.
    void Read(const std::string& text);
    // Walking on: the next place may give a rope for snares, or water for a pot.
    void LeftPlace() {
        snareLookedHere_ = false;
        noRope_ = false;
        trapLookedHere_ = false;
        potLookedHere_ = false;
    }

private:
    SimMove Leave();
    void Learn(int held);
    const char* WantedNow(SimScreen& screen, bool hungry, int wood);
    bool WantsTrap() const;
    // The bait card was looked at first: the trap its bait allows, or none.
    const char* TrapFor(int bait) const;

    CarefulTrapper* trapper_;
    CarefulShelter* shelter_;
    std::string wanted_;   // the card of the recipe to make on this visit
    std::string looking_;  // a card to read before the wanted one
    std::string askedAtHour_;
    bool noFireTool_ = false;
    bool hasSpear_ = false;
    bool snareLookedHere_ = false;
    bool noRope_ = false;  // the snare's card showed none can be made here
    bool trapLookedHere_ = false;
    bool potLookedHere_ = false;
    bool berriesFound_ = false;
    int potsMade_ = 0;
    int spareWood_ = 0;  // as the location page showed it when the visit was asked for
    bool attempted_ = false;
    bool sliding_ = false;
    int heldBefore_ = 0;
    int moves_ = 0;
};

}  // namespace TarnwickSim
