#pragma once
// Plays as a player in a hurry would: walks on whenever the game lets it, by day and by night,
// takes whichever path comes to hand, and stops only when a bar says it must. It drinks and eats
// (whatever it carries, untreated water too) only when the hydration or calorie bar is nearly
// empty, rests only when worn out, and makes a fire only when it is freezing to death, staying
// by it just long enough to walk on. It never hunts, fishes, builds or crafts: the spread between
// it and the careful player is what those actions are worth.
#include <map>
#include <string>

#include "sim/BarsSettling.h"
#include "sim/SimStrategy.h"

namespace TarnwickSim {

class RecklessStrategy : public SimStrategy {
public:
    static constexpr float NEARLY_EMPTY = 0.15f;
    static constexpr float WORN_OUT = 0.1f;
    static constexpr float FREEZING = 0.15f;
    // Warmed to this, the survivor leaves the fire and walks on.
    static constexpr float WARM_TO_WALK = 0.5f;
    static constexpr int WOOD_FOR_A_FIRE = 2;
    static constexpr double REST_STEP_SECONDS = 2;
    // A rest or a warming that moves no bar for this long is given up: the walk goes on.
    static constexpr double LONGEST_STOP_SECONDS = 30;
    static constexpr int MOST_ERRAND_MOVES = 16;
    static constexpr int MOST_FIRE_MOVES = 10;
    static constexpr int LOOKS_BEFORE_SEARCHING = 5;

    std::string_view Name() const override { return "reckless"; }
    SimMove NextMove(SimScreen& screen, Engine::Random& random) override;
    std::map<std::string, int> Tallies() const override { return tallies_; }

private:
    enum class Errand { None, Drink, Eat };

    SimMove OnLocation(SimScreen& screen);
    // A stop the bars force; an empty move when none is needed.
    SimMove ForcedStop(SimScreen& screen);
    SimMove OnFire(SimScreen& screen);
    SimMove OnInventory(SimScreen& screen);
    SimMove OnSelectedItem(SimScreen& screen);
    void EndErrand(bool foundNothing);
    void MovedOn();

    Errand errand_ = Errand::None;
    int errandMoves_ = 0;
    bool tabPicked_ = false;
    std::string action_;
    bool nothingToDrink_ = false;
    bool nothingToEat_ = false;
    BarsSettling settling_;

    bool warming_ = false;
    bool burnWood_ = false;  // the pack is too heavy to walk with: its wood goes on the fire
    bool noFireHere_ = false;
    int fireMoves_ = 0;
    std::string stoppedAtHour_;
    double stoppedSeconds_ = 0;
    int idleLooks_ = 0;
    std::map<std::string, int> tallies_;
};

}  // namespace TarnwickSim
