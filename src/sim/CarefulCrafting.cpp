#include "sim/CarefulCrafting.h"

#include "sim/SimScreen.h"

namespace TarnwickSim {

namespace {

const char* const OPEN = "Screens/Location/Actions/Craft";
const char* const STRIP = "Screens/Crafting/Viewport/Strip/";
const char* const PREVIOUS = "Screens/Crafting/Previous";
const char* const NEXT = "Screens/Crafting/Next";
const char* const CRAFT = "Screens/Crafting/Craft";
const char* const MISSING = "Screens/Crafting/Missing";
const char* const HAND_DRILL = "Hand Drill";
const char* const WOODEN_SPEAR = "Wooden Spear";
const char* const SNARE = "Snare";

}  // namespace

SimMove CarefulCrafting::OnLocation(SimScreen& screen, const std::string& hour, bool hungry,
                                    int wood) {
    if (hour == askedAtHour_ || !screen.IsClickable(OPEN)) {
        return {};
    }
    if (noFireTool_ && wood >= WOOD_FOR_DRILL) {
        wanted_ = HAND_DRILL;
    } else if (hungry && !hasSpear_ && wood >= WOOD_BEFORE_SPEAR) {
        wanted_ = WOODEN_SPEAR;
    } else if (hungry && !snareLookedHere_) {
        // Whether a rope is held shows on the snare's card: one look a place is enough, as rope
        // is found by searching a place.
        wanted_ = SNARE;
        snareLookedHere_ = true;
    } else {
        return {};
    }
    askedAtHour_ = hour;
    attempted_ = false;
    moves_ = 0;
    return SimMove::Click(OPEN);
}

SimMove CarefulCrafting::Leave() {
    wanted_.clear();
    attempted_ = false;
    sliding_ = false;
    return SimMove::Click(BACK);
}

// What the card says is held of the product: a drill in hand ends the need for one, and a spear
// is not made twice.
void CarefulCrafting::Learn(int held) {
    if (held <= 0) {
        return;
    }
    if (wanted_ == HAND_DRILL) {
        noFireTool_ = false;
    } else if (wanted_ == WOODEN_SPEAR) {
        hasSpear_ = true;
    }
}

SimMove CarefulCrafting::OnScreen(SimScreen& screen, std::map<std::string, int>& tallies) {
    if (wanted_.empty() || ++moves_ > MOST_MOVES) {
        return Leave();
    }
    const std::string card = STRIP + wanted_;
    const std::string held = card + "/Held";
    if (attempted_) {
        const int now = screen.Number(held, 0);
        if (now > heldBefore_) {
            ++tallies["crafted " + wanted_];
        }
        Learn(now);
        return Leave();
    }
    if (sliding_) {
        sliding_ = false;
        return SimMove::Wait(SLIDE_SECONDS);
    }
    switch (screen.Across(card)) {
        case -2:  // not on offer in this game
            return Leave();
        case -1:
            sliding_ = true;
            return SimMove::Click(PREVIOUS);
        case 1:
            sliding_ = true;
            return SimMove::Click(NEXT);
        case 2:
            return SimMove::Wait(SLIDE_SECONDS);
        default:
            break;
    }
    heldBefore_ = screen.Number(held, 0);
    Learn(heldBefore_);
    if (heldBefore_ > 0 || screen.IsShown(MISSING) || !screen.IsClickable(CRAFT)) {
        return Leave();
    }
    attempted_ = true;
    ++tallies["craft " + wanted_];
    return SimMove::Click(CRAFT);
}

}  // namespace TarnwickSim
