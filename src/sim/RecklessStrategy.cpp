/*
 * Plays a survivor who walks on at every chance and stops for little but a nearly empty bar, a
 * pack too heavy to carry, freezing or exhaustion. NextMove looks at which screen is open and
 * hands over to the method for it, one move per call. OnLocation starts an errand for food or
 * water, which OnInventory and OnSelectedItem carry through and EndErrand closes. ForcedStop and
 * OnFire share the flags for warming up and burning wood. What a place turned out to lack is
 * remembered until MovedOn.
 */
#include "sim/RecklessStrategy.h"

#include <cstring>

#include "sim/CarefulCrafting.h"
#include "sim/CarefulShelter.h"
#include "sim/CarefulStrategy.h"
#include "sim/CarefulTrapper.h"
#include "sim/SimScreen.h"

namespace TarnwickSim {

namespace {

const char* const TRAVEL = "Screens/Location/Actions/Travel";
const char* const OPEN_INVENTORY = "Screens/Location/Actions/Inventory";
const char* const PATHS[] = {"Screens/Travel/PathA", "Screens/Travel/PathB"};
const char* const STAY = "Screens/Travel/Back";
const char* const OVERLOADED = "Screens/Travel/Blocker/Notice";
const char* const CLOSE_INVENTORY = "Screens/Inventory/Back";
const char* const WATER_TAB = "Screens/Inventory/Tabs/Water";
const char* const FOOD_TAB = "Screens/Inventory/Tabs/Food";
const char* const ENTRY = "Screens/Inventory/List/Visible/Entry ";
// The list's entries are numbered from 1, so the scan in OnInventory runs from 1 to 13.
const int ENTRIES = 13;
const char* const SELECTED = "Overlays/SelectedItem/Screen";
const char* const SELECTED_PANEL = "Overlays/SelectedItem/Screen/Panel/";
const char* const HOUR = "Screens/Hud/Time";
const char* const WOOD = "Screens/Location/Actions/Wood";
const char* const WOOD_COUNT = "Screens/Location/Actions/Wood/Count";
const char* const FIRE = "Screens/Location/Actions/Fire";
const char* const CAMPFIRE = "Screens/Location/Camp/Campfire Hours/Value";
const char* const FIRE_BACK = "Screens/Fire/Back";
const char* const FIRE_LEFT = "Screens/Fire/Burning Time/Value";
const char* const FIRE_TOOLS[] = {"Screens/Fire/Tools/Buttons/Matches",
                                  "Screens/Fire/Tools/Buttons/Fire Starter",
                                  "Screens/Fire/Tools/Buttons/Hand Drill"};
const char* const SHAVE = "Screens/Fire/Shave";
const char* const NO_TINDER = "Screens/Fire/Tools/No Tinder";
const char* const NO_TOOLS = "Screens/Fire/Tools/No Tools";
const char* const FEEDS[] = {"Screens/Fire/Feed/Hardwood", "Screens/Fire/Feed/Firewood"};
const char* const WATER_BACK = "Screens/Water/Back";
const char* const FILL_HERE = "Screens/Water/Here";
// The screens it has no business on, left by their back buttons.
const char* const LEAVE[] = {"Screens/Explore/Back", "Screens/Fishing/Back", CarefulCrafting::BACK,
                             CarefulTrapper::BACK};
// Tracks found by chance are not followed; an animal met is left.
const char* const HUNT_LEAVE[] = {"Screens/Hunt/Tracks/Leave", "Screens/Hunt/Close/Leave"};
// Tried in this order. The inventory's back button can stand here because an errand under way is
// handled before this list is reached; it closes an inventory opened for nothing.
const char* const CLOSE[] = {"Overlays/DayRhythm/Night/Resting/Sleep",
                             "Overlays/DayRhythm/Night/Sunrise/Continue",
                             "Overlays/CutScene/Panel/Continue",
                             "Overlays/ActionScreen/Action/Panel/Result/Close",
                             "Overlays/ActionScreen/Fail/Panel/Close",
                             "Overlays/ActionScreen/Notification/Panel/Close",
                             CLOSE_INVENTORY};

// What it will eat and drink, by the names the inventory shows: anything, the cooked first.
const char* const CLEAN_WATER = "干净的水";
const char* const RAW_WATER = "生水";
// The position is the rank OnInventory compares, lower being better, so reordering the list
// changes what is eaten first. A name must match the inventory's label in full.
const char* const FOOD[] = {"烤大鱼", "烤肉", "烤鳗鱼", "罐头豆", "牛肉干", "能量棒",
                            "烤小鱼", "大鱼", "鳗鱼",   "小鱼",   "生肉"};
// Matched as the end of a name, so the carcass of any animal counts.
const char* const CARCASS = "的尸体";

// Four pieces of wood keep a fire for the hours a freezing survivor needs to warm up.
const int FIRE_FED_MINUTES = 60;

}  // namespace

SimMove RecklessStrategy::NextMove(SimScreen& screen, Engine::Random& random) {
    // The panel lies over the other screens, so it is asked first. A wait from OnSelectedItem has
    // no click and falls through to the checks below.
    if (screen.IsShown(SELECTED)) {
        if (SimMove move = OnSelectedItem(screen); !move.click.empty()) {
            return move;
        }
    }
    for (const char* leave : HUNT_LEAVE) {
        if (screen.IsClickable(leave)) {
            return SimMove::Click(leave);
        }
    }
    if (screen.IsClickable(FIRE_BACK)) {
        return OnFire(screen);
    }
    if (screen.IsClickable(WATER_BACK)) {
        // Filling the bottles where the water is costs no time.
        return SimMove::Click(screen.IsClickable(FILL_HERE) ? FILL_HERE : WATER_BACK);
    }
    for (const char* leave : LEAVE) {
        if (screen.IsClickable(leave)) {
            return SimMove::Click(leave);
        }
    }
    for (const char* leave : {CarefulShelter::ShelterBack(), CarefulShelter::RestBack()}) {
        if (screen.IsClickable(leave)) {
            return SimMove::Click(leave);
        }
    }
    if (screen.IsClickable(TRAVEL)) {
        idleLooks_ = 0;
        return OnLocation(screen);
    }
    const bool open[2] = {screen.IsClickable(PATHS[0]), screen.IsClickable(PATHS[1])};
    if (open[0] || open[1]) {
        // Whichever way comes to hand: a reckless walker reads no warnings.
        const int pick = open[0] && open[1] ? random.Range(0, 2) : (open[0] ? 0 : 1);
        ++tallies_["walks"];
        return SimMove::Click(PATHS[pick]);
    }
    // The path is shown but neither can be pressed, so the walk is refused. If the notice says the
    // pack is too heavy, burnWood_ sends OnLocation to the fire to get rid of wood before the next
    // try.
    if (screen.IsClickable(STAY) && screen.IsShown(PATHS[0])) {
        burnWood_ = screen.IsShown(OVERLOADED);
        return SimMove::Click(STAY);
    }
    // Has to come before the CLOSE list, which would shut the inventory in the middle of an
    // errand.
    if (errand_ != Errand::None && screen.IsClickable(CLOSE_INVENTORY)) {
        return OnInventory(screen);
    }
    for (const char* known : CLOSE) {
        if (screen.IsClickable(known)) {
            return SimMove::Click(known);
        }
    }
    // Looks that match nothing known add up until the location page is seen or a button is found
    // here; the wait in between gives a passing animation or fade time to end.
    if (++idleLooks_ >= LOOKS_BEFORE_SEARCHING) {
        if (std::string button = screen.ReadAndCloseButton(); !button.empty()) {
            idleLooks_ = 0;
            return SimMove::Click(std::move(button));
        }
    }
    return SimMove::Wait(1);
}

SimMove RecklessStrategy::OnLocation(SimScreen& screen) {
    // Bars still moving after a meal could read as nearly empty and start a second errand for a
    // need already met.
    if (settling_.StillMoving(screen)) {
        return SimMove::Wait(BarsSettling::STEP_SECONDS);
    }
    // Thirst goes before hunger, and a need this place could not meet is passed over until the
    // survivor moves on.
    if (errand_ == Errand::None) {
        if (!nothingToDrink_ && screen.Stat("Hydration") < NEARLY_EMPTY) {
            errand_ = Errand::Drink;
        } else if (!nothingToEat_ && screen.Stat("Calories") < NEARLY_EMPTY) {
            errand_ = Errand::Eat;
        }
        errandMoves_ = 0;
        tabPicked_ = false;
        action_.clear();
    }
    if (errand_ != Errand::None) {
        // Seeing this page with an errand open means the inventory has yet to open or has closed
        // again. Such looks count towards the same limit as the moves in OnInventory, so an errand
        // that never gets anywhere ends as a failed one.
        if (++errandMoves_ <= MOST_ERRAND_MOVES) {
            return SimMove::Click(OPEN_INVENTORY);
        }
        EndErrand(true);
    }
    if (burnWood_ && screen.IsClickable(FIRE)) {
        return SimMove::Click(FIRE);
    }
    // A rest has no click, so testing the click alone would take it for an empty move and walk on.
    if (SimMove stop = ForcedStop(screen); !stop.click.empty() || stop.waitSeconds > 0) {
        return stop;
    }
    MovedOn();
    return SimMove::Click(TRAVEL);
}

SimMove RecklessStrategy::ForcedStop(SimScreen& screen) {
    const float heat = screen.Stat("Body Heat");
    // Two thresholds keep the survivor from setting off after the first bit of warmth: warming
    // starts below FREEZING and lasts until WARM_TO_WALK, and in between the flag stays as it was.
    if (heat < FREEZING) {
        warming_ = true;
    } else if (heat >= WARM_TO_WALK) {
        warming_ = false;
    }
    const bool worn = screen.Stat("Energy") < WORN_OUT || screen.Stat("Condition") < WORN_OUT;
    if (!warming_ && !worn) {
        return {};
    }
    // Stopping pays only while the clock moves; too long at one hour, the walk goes on.
    if (const std::string hour = screen.Label(HOUR); hour != stoppedAtHour_) {
        stoppedAtHour_ = hour;
        stoppedSeconds_ = 0;
    }
    // A step is added even when this call ends in a click for wood or fire, so a stop whose clicks
    // do not move the hour runs out as well.
    stoppedSeconds_ += REST_STEP_SECONDS;
    if (stoppedSeconds_ > LONGEST_STOP_SECONDS) {
        stoppedSeconds_ = 0;
        warming_ = false;
        return {};
    }
    if (warming_ && !noFireHere_) {
        // A label of "20  分钟" gives 20, under the 60 wanted, so wood and fire come first; "1 小时 5
        // 分钟" gives 65 and the survivor just rests.
        const int fire = CarefulStrategy::CampfireMinutes(screen.Label(CAMPFIRE));
        if (fire < FIRE_FED_MINUTES) {
            if (screen.Number(WOOD_COUNT, 0) < WOOD_FOR_A_FIRE && screen.IsClickable(WOOD)) {
                ++tallies_["wood for warmth"];
                return SimMove::Click(WOOD);
            }
            if (screen.IsClickable(FIRE)) {
                // Gives this visit its full allowance of moves.
                fireMoves_ = 0;
                return SimMove::Click(FIRE);
            }
        }
    }
    ++tallies_["forced rests"];
    return SimMove::Rest(REST_STEP_SECONDS);
}

SimMove RecklessStrategy::OnFire(SimScreen& screen) {
    const int fire = CarefulStrategy::CampfireMinutes(screen.Label(FIRE_LEFT));
    // A visit that takes too long is given up, but the place is written off for fires only if
    // nothing is burning.
    if (++fireMoves_ > MOST_FIRE_MOVES) {
        noFireHere_ = fire <= 0;
        burnWood_ = false;
        return SimMove::Click(FIRE_BACK);
    }
    if (fire <= 0 && (warming_ || burnWood_)) {
        for (const char* tool : FIRE_TOOLS) {
            if (screen.IsClickable(tool)) {
                return SimMove::Click(tool);
            }
        }
        // Shaving helps when tinder is all that is missing. The next look then tries the tools
        // again.
        if (screen.IsShown(NO_TINDER) && !screen.IsShown(NO_TOOLS) && screen.IsClickable(SHAVE)) {
            return SimMove::Click(SHAVE);
        }
        // Without these two flags ForcedStop or OnLocation would open the fire screen again at
        // once, though no fire can be lit here.
        noFireHere_ = true;
        burnWood_ = false;
        return SimMove::Click(FIRE_BACK);
    }
    // Warming feeds the fire up to 60 minutes: at 45 another piece goes on, at 65 none does.
    // Burning off weight has no such limit and goes on until no fuel button can be pressed or the
    // visit's moves run out.
    if (fire > 0 && (burnWood_ || (warming_ && fire < FIRE_FED_MINUTES))) {
        for (const char* fuel : FEEDS) {
            if (screen.IsClickable(fuel)) {
                return SimMove::Click(fuel);
            }
        }
    }
    burnWood_ = false;
    return SimMove::Click(FIRE_BACK);
}

SimMove RecklessStrategy::OnInventory(SimScreen& screen) {
    if (++errandMoves_ > MOST_ERRAND_MOVES) {
        EndErrand(true);
        return SimMove::Click(CLOSE_INVENTORY);
    }
    const char* tab = errand_ == Errand::Drink ? WATER_TAB : FOOD_TAB;
    // The tab is picked in one call and its list read in a later one, since the entries change
    // with the tab.
    if (!tabPicked_) {
        if (!screen.IsClickable(tab)) {
            return SimMove::Wait(1);
        }
        tabPicked_ = true;
        return SimMove::Click(tab);
    }
    std::string water, food, carcass;
    int foodRank = static_cast<int>(std::size(FOOD));
    for (int i = 1; i <= ENTRIES; ++i) {
        const std::string entry = ENTRY + std::to_string(i);
        const std::string name = screen.Label(entry + "/Name");
        if (name.empty() || !screen.IsClickable(entry)) {
            continue;
        }
        // Clean water if there is some, else whatever water there is: no time for tablets.
        if (name == CLEAN_WATER || (name == RAW_WATER && water.empty())) {
            water = entry;
        } else if (name.ends_with(CARCASS)) {
            carcass = entry;
        }
        // Only ranks better than the best so far are tried. If raw meat (rank 10) comes first and
        // canned beans (rank 3) later, the beans win, and after them only ranks 0 to 2 can.
        for (int rank = 0; rank < foodRank; ++rank) {
            if (name == FOOD[rank]) {
                food = entry;
                foodRank = rank;
            }
        }
    }
    std::string pick;
    // A carcass is cut up only when the list holds nothing to eat. The errand stays open, and the
    // meat is picked on a later look.
    if (errand_ == Errand::Eat && food.empty() && !carcass.empty()) {
        pick = carcass;
        action_ = "Disassemble";
    } else if (errand_ == Errand::Eat) {
        pick = food;
        action_ = "Eat";
    } else {
        pick = water;
        action_ = "Drink";
    }
    // Marking the need as unmet keeps OnLocation from opening the inventory again here.
    if (pick.empty()) {
        EndErrand(true);
        return SimMove::Click(CLOSE_INVENTORY);
    }
    return SimMove::Click(pick);
}

SimMove RecklessStrategy::OnSelectedItem(SimScreen& screen) {
    const std::string close = std::string(SELECTED_PANEL) + "Close";
    if (errand_ != Errand::None && !action_.empty()) {
        // Built before action_ is cleared below, as the click still needs the name.
        const std::string action = SELECTED_PANEL + action_;
        if (screen.IsClickable(action)) {
            if (action_ == "Disassemble") {
                tabPicked_ = false;  // the tab's list now holds the meat
            } else {
                ++tallies_[action_ == "Eat" ? "meals" : "drinks"];
                EndErrand(false);
                settling_.Begin();
            }
            // After a carcass is cut up the errand is still open but has no action, so a panel
            // still showing is closed and the list is read afresh.
            action_.clear();
            return SimMove::Click(action);
        }
        if (!screen.IsClickable(close)) {
            return SimMove::Wait(0);
        }
        // The panel can be closed but does not offer the action, so the item is of no use and the
        // errand ends as a failed one.
        EndErrand(true);
        return SimMove::Click(close);
    }
    return screen.IsClickable(close) ? SimMove::Click(close) : SimMove::Wait(0);
}

void RecklessStrategy::EndErrand(bool foundNothing) {
    // Has to run before errand_ is reset, since it tells which need goes unmet.
    if (foundNothing) {
        (errand_ == Errand::Drink ? nothingToDrink_ : nothingToEat_) = true;
    }
    errand_ = Errand::None;
    errandMoves_ = 0;
    tabPicked_ = false;
    action_.clear();
}

void RecklessStrategy::MovedOn() {
    // A new place may hold water, food or wood the last one did not.
    nothingToDrink_ = false;
    nothingToEat_ = false;
    noFireHere_ = false;
    // The time limit for a stop starts afresh with the walk. warming_ is left alone, so a survivor
    // still chilled goes on warming up at the next place.
    stoppedSeconds_ = 0;
}

}  // namespace TarnwickSim
