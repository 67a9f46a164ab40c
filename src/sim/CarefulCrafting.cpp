#include "sim/CarefulCrafting.h"

#include "sim/CarefulShelter.h"
#include "sim/CarefulTrapper.h"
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
const char* const BAIT = "Bait";
const char* const DEADFALL_TRIGGER = "Deadfall Trigger";
const char* const BIRD_CAGE = "Bird Cage";
const char* const BARK_POT = "Bark Pot";
const char* const WOVEN_PANEL = "Woven Panel";
const char* const HOUR = "Screens/Hud/Time";
const char* const DARK = "黑暗";  // in the hour line by night
const char* const WATER = "Screens/Location/Actions/Water";
const char* const NO_WATER = "Screens/Location/Background/Sky/NoWater";
const char* const FOUND = "我找到了";
const char* const BERRIES = "野莓";

}  // namespace

SimMove CarefulCrafting::OnLocation(SimScreen& screen, const std::string& hour, bool hungry,
                                    int wood) {
    if (hour == askedAtHour_ || !screen.IsClickable(OPEN)) {
        return {};
    }
    const char* wanted = WantedNow(screen, hungry, wood);
    spareWood_ = wood - WOOD_KEPT;
    if (!wanted) {
        return {};
    }
    wanted_ = wanted;
    looking_.clear();
    if (wanted_ == DEADFALL_TRIGGER) {
        looking_ = BAIT;  // which trap the bait allows shows on the bait's card
    }
    askedAtHour_ = hour;
    attempted_ = false;
    moves_ = 0;
    return SimMove::Click(OPEN);
}

const char* CarefulCrafting::WantedNow(SimScreen& screen, bool hungry, int wood) {
    if (noFireTool_ && wood >= WOOD_FOR_DRILL) {
        return HAND_DRILL;
    }
    if (hungry && !hasSpear_ && wood >= WOOD_BEFORE_SPEAR) {
        return WOODEN_SPEAR;
    }
    if (hungry && !snareLookedHere_) {
        // Whether a rope is held shows on the snare's card: one look a place is enough, as rope
        // is found by searching a place.
        snareLookedHere_ = true;
        return SNARE;
    }
    const int spare = wood - WOOD_KEPT;
    if (hungry && noRope_ && !trapLookedHere_ && spare >= WOOD_FOR_TRAP && WantsTrap()) {
        trapLookedHere_ = true;
        return DEADFALL_TRIGGER;  // or the cage, once the bait's card is seen
    }
    const std::string line = screen.Label(HOUR);
    const bool dark = line.find(DARK) != std::string::npos;
    if (shelter_ && spare >= WOOD_FOR_PANEL && shelter_->WantsPanel(dark)) {
        return WOVEN_PANEL;
    }
    // Work for the evening's fire, not for the daylight that is walked.
    const bool evening = dark || screen.Number(HOUR, 99) <= EVENING_HOURS;
    const bool water = !screen.IsShown(NO_WATER) && screen.IsClickable(WATER);
    // Once the fire burns it takes every piece there is, so the pot is made as the evening's
    // camp is pitched, beside the fire laid with the piece kept back.
    if (evening && water && !potLookedHere_ && potsMade_ < MOST_POTS && spare >= WOOD_FOR_POT) {
        potLookedHere_ = true;
        return BARK_POT;
    }
    return nullptr;
}

bool CarefulCrafting::WantsTrap() const {
    return trapper_ && (trapper_->Carried(CarefulTrapper::DEADFALL) == 0 ||
                        (berriesFound_ && trapper_->Carried(CarefulTrapper::BIRD) == 0));
}

const char* CarefulCrafting::TrapFor(int bait) const {
    if (bait > 0 && trapper_->Carried(CarefulTrapper::DEADFALL) == 0) {
        return DEADFALL_TRIGGER;
    }
    if (berriesFound_ && trapper_->Carried(CarefulTrapper::BIRD) == 0) {
        return BIRD_CAGE;
    }
    return nullptr;
}

void CarefulCrafting::Read(const std::string& text) {
    if (text.find(FOUND) != std::string::npos && text.find(BERRIES) != std::string::npos) {
        berriesFound_ = true;
    }
}

SimMove CarefulCrafting::Leave() {
    wanted_.clear();
    looking_.clear();
    attempted_ = false;
    sliding_ = false;
    return SimMove::Click(BACK);
}

// What the card says is held of the product: a drill in hand ends the need for one, a spear is
// not made twice, and the trapper and the shelter are told the made traps and panels there are.
void CarefulCrafting::Learn(int held) {
    if (wanted_ == DEADFALL_TRIGGER && trapper_) {
        trapper_->Carries(CarefulTrapper::DEADFALL, held);
    } else if (wanted_ == BIRD_CAGE && trapper_) {
        trapper_->Carries(CarefulTrapper::BIRD, held);
    } else if (wanted_ == WOVEN_PANEL && shelter_) {
        shelter_->CarriesPanels(held);
    }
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
    const std::string card = STRIP + (looking_.empty() ? wanted_ : looking_);
    const std::string held = card + "/Held";
    if (attempted_) {
        const int now = screen.Number(held, 0);
        if (now > heldBefore_) {
            ++tallies["crafted " + wanted_];
            potsMade_ += wanted_ == BARK_POT;
            trapLookedHere_ = false;  // the other kind may be made next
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
    if (!looking_.empty()) {
        looking_.clear();
        const char* trap = TrapFor(screen.Number(held, 0));
        if (!trap) {
            return Leave();
        }
        wanted_ = trap;
        return SimMove::Wait(SLIDE_SECONDS);
    }
    heldBefore_ = screen.Number(held, 0);
    Learn(heldBefore_);
    const bool missing = screen.IsShown(MISSING);
    if (wanted_ == SNARE && heldBefore_ == 0 && missing) {
        noRope_ = true;
        // No rope for snares: on to the bait's card, for a trap that needs none.
        if (!trapLookedHere_ && spareWood_ >= WOOD_FOR_TRAP && WantsTrap()) {
            trapLookedHere_ = true;
            wanted_ = DEADFALL_TRIGGER;
            looking_ = BAIT;
            return SimMove::Wait(SLIDE_SECONDS);
        }
    }
    // A bark pot only while every bottle is full: an empty one held is filled first.
    if (heldBefore_ > 0 || missing || !screen.IsClickable(CRAFT)) {
        return Leave();
    }
    attempted_ = true;
    ++tallies["craft " + wanted_];
    return SimMove::Click(CRAFT);
}

}  // namespace TarnwickSim
