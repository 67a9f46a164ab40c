#include "sim/CarefulStrategy.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "sim/SimScreen.h"

namespace TarnwickSim {

namespace {

const char* const TRAVEL = "Screens/Location/Actions/Travel";
const char* const OPEN_INVENTORY = "Screens/Location/Actions/Inventory";
const char* const PATHS[] = {"Screens/Travel/PathA", "Screens/Travel/PathB"};
const char* const STAY = "Screens/Travel/Back";
const char* const OVERLOADED = "Screens/Travel/Blocker/Notice";
const char* const CLOSE_INVENTORY = "Screens/Inventory/Back";
const char* const STORY_CONTINUE = "Overlays/CutScene/Panel/Continue";
const char* const STORY_LINE = "Overlays/CutScene/Panel/Line";
const char* const RESULT_CLOSE = "Overlays/ActionScreen/Action/Panel/Result/Close";
const char* const FAIL_CLOSE = "Overlays/ActionScreen/Fail/Panel/Close";
const char* const NOTICE_CLOSE = "Overlays/ActionScreen/Notification/Panel/Close";
// Night falls with the rest screen up: the survivor sleeps through it, then greets the day.
const char* const SLEEP = "Overlays/DayRhythm/Night/Resting/Sleep";
const char* const SUNRISE_CONTINUE = "Overlays/DayRhythm/Night/Sunrise/Continue";
const char* const WATER_TAB = "Screens/Inventory/Tabs/Water";
const char* const FOOD_TAB = "Screens/Inventory/Tabs/Food";
const char* const ALL_TAB = "Screens/Inventory/Tabs/All";
const char* const GEAR_TAB = "Screens/Inventory/Tabs/Gear";
const char* const HEAT_PACK = "暖宝宝";
const char* const BANDAGES = "绷带";
const char* const ENTRY = "Screens/Inventory/List/Visible/Entry ";
const int ENTRIES = 13;
const char* const SELECTED = "Overlays/SelectedItem/Screen";
const char* const SELECTED_PANEL = "Overlays/SelectedItem/Screen/Panel/";
const char* const HOUR = "Screens/Hud/Time";

// The camp: its buttons on the location page and its two screens.
const char* const WOOD = "Screens/Location/Actions/Wood";
const char* const WOOD_COUNT = "Screens/Location/Actions/Wood/Count";
const char* const FIRE = "Screens/Location/Actions/Fire";
const char* const WATER = "Screens/Location/Actions/Water";
const char* const NO_WATER = "Screens/Location/Background/Sky/NoWater";
const char* const CAMPFIRE = "Screens/Location/Camp/Campfire Hours/Value";
const char* const FIRE_BACK = "Screens/Fire/Back";
const char* const FIRE_LEFT = "Screens/Fire/Burning Time/Value";
const char* const FIRE_WOOD = "Screens/Fire/Stock/Firewood";
// The ways of making fire, the surest first.
const char* const FIRE_TOOLS[] = {"Screens/Fire/Tools/Buttons/Matches",
                                  "Screens/Fire/Tools/Buttons/Fire Starter",
                                  "Screens/Fire/Tools/Buttons/Hand Drill"};
const char* const SHAVE = "Screens/Fire/Shave";
const char* const NO_TINDER = "Screens/Fire/Tools/No Tinder";
const char* const NO_TOOLS = "Screens/Fire/Tools/No Tools";
const char* const FEED_HARDWOOD = "Screens/Fire/Feed/Hardwood";
const char* const FEED_FIREWOOD = "Screens/Fire/Feed/Firewood";
const char* const BOIL = "Screens/Fire/Feed/Boil";
const char* const WATER_BACK = "Screens/Water/Back";
const char* const FILL_HERE = "Screens/Water/Here";
const char* const EXPLORE_BACK = "Screens/Explore/Back";
// The hour line says "... 剩余日照小时数" by day and "... 剩余小时黑暗" by night.
const char* const DARK = "黑暗";

// What the inventory lists, by the names its entries show.
const char* const CLEAN_WATER = "干净的水";
const char* const RAW_WATER = "生水";
const char* const PURIFYING_TABLETS = "净水片";
// Food that is safe to eat, the most filling first (the beans quench a little thirst too); fish
// and then raw meat last, since they may carry parasites (the meat more often).
const char* const SAFE_FOOD[] = {"烤大鱼", "烤肉", "烤鳗鱼", "罐头豆", "牛肉干", "能量棒",
                                 "烤小鱼", "大鱼", "鳗鱼",   "小鱼",   "生肉"};
const char* const RAW_MEAT = "生肉";
const char* const COOKED_MEAT = "烤肉";
const char* const CARCASS = "的尸体";
const char* const HAND_DRILL = "钻木";
// The surer ways of making fire, beside which the hand drill is spare.
const char* const SURE_FIRE_TOOLS[] = {"打火棒", "火柴"};
// What goes first when the pack is too heavy: what is spoilt or broken, then what the wilds give
// again, then what the way out needs least; the knife, the surest fire tool, clean water and
// most food are never thrown away.
const char* const THROW_FIRST[] = {
    "烂浆果", "腐肉", "破水瓶", "生水", "干苔藓", "火把", "诱饵", "木矛", "垃圾袋", "胶带",
    "手电筒", HAND_DRILL,
    // The last resort: the gear that helps the least on the way out, then food and cover (the
    // rope stays: it is a snare for every night).
    "水壶", "钓鱼包", "罐头豆", "雨披"};
const char* const THROW_AWAY = "ThrowAway";
const char* const THROW_CONFIRM = "ThrowAwayQuestion/ThrowAway";

const char* const HUNT = "Screens/Location/Actions/Hunt";
const char* const FOLLOW = "Screens/Hunt/Tracks/Follow";
const char* const LEAVE_TRACKS = "Screens/Hunt/Tracks/Leave";
// The close-animal page's choices, the best first: take a dead animal, strike or throw at a
// live one in reach, close in on one further off, else leave.
const char* const CLOSE_CHOICES[] = {"Screens/Hunt/Close/Harvest", "Screens/Hunt/Close/Strike",
                                     "Screens/Hunt/Close/Ranged", "Screens/Hunt/Close/Closer",
                                     "Screens/Hunt/Close/Leave"};
const char* const FISHING = "Screens/Location/Actions/Fishing";
const char* const ROD = "Screens/Fishing/Rod";
const char* const SPEAR = "Screens/Fishing/Spear";
const char* const FISHING_BACK = "Screens/Fishing/Back";
// Over a burning fire, whatever raw food is held is cooked (each button shows while some is).
const char* const COOK[] = {
    "Screens/Fire/Cooking/Row/Buttons/Meat", "Screens/Fire/Cooking/Row/Buttons/Big Fish",
    "Screens/Fire/Cooking/Row/Buttons/Eel", "Screens/Fire/Cooking/Row/Buttons/Small Fish"};
const char* const RESULT_TEXT = "Overlays/ActionScreen/Action/Panel/Result/Text";
const char* const NOTICE_TEXT = "Overlays/ActionScreen/Notification/Panel/Text";
const char* const FAIL_TEXT = "Overlays/ActionScreen/Fail/Panel/Text";

}  // namespace

SimMove CarefulStrategy::NextMove(SimScreen& screen, Engine::Random& random) {
    // The item screen covers the inventory, so it is looked at first (and cheaply: most moves
    // are made with it hidden).
    if (screen.IsShown(SELECTED)) {
        SimMove move = OnSelectedItem(screen);
        if (!move.click.empty()) {
            idleLooks_ = 0;
            return move;
        }
    }
    if (SimMove move = OnHunt(screen, random); !move.click.empty() || move.waitSeconds > 0) {
        idleLooks_ = 0;
        return move;
    }
    // The screens it knows are asked about one by one (each look is a hit test of the whole
    // interface); the full list of buttons only when none of them has been offered for a while.
    if (screen.IsClickable(EXPLORE_BACK)) {
        idleLooks_ = 0;
        return wilds_.OnExploreScreen(screen);
    }
    if (screen.IsClickable(FIRE_BACK)) {
        idleLooks_ = 0;
        SimMove signal = wilds_.OnFireScreen(screen, CampfireMinutes(screen.Label(FIRE_LEFT)));
        return signal.click.empty() ? OnFire(screen) : signal;
    }
    if (screen.IsClickable(WATER_BACK)) {
        idleLooks_ = 0;
        return OnWater(screen);
    }
    if (screen.IsClickable(CarefulCrafting::BACK)) {
        idleLooks_ = 0;
        return crafting_.OnScreen(screen, tallies_);
    }
    if (screen.IsClickable(FISHING_BACK)) {
        idleLooks_ = 0;
        return OnFishing(screen);
    }
    if (screen.IsClickable(CarefulTrapper::BACK)) {
        idleLooks_ = 0;
        return trapper_.OnTraps(screen);
    }
    if (screen.IsClickable(CarefulShelter::ShelterBack())) {
        idleLooks_ = 0;
        rainwater_.OnShelter(screen);
        return shelter_.OnShelter(screen);
    }
    if (screen.IsClickable(CarefulShelter::RestBack())) {
        idleLooks_ = 0;
        return shelter_.OnRest(screen);
    }
    if (screen.IsClickable(TRAVEL)) {
        idleLooks_ = 0;
        return OnLocation(screen);
    }
    const std::array<bool, 2> open{screen.IsClickable(PATHS[0]), screen.IsClickable(PATHS[1])};
    if (open[0] || open[1]) {
        idleLooks_ = 0;
        return OnTravel(screen, random, open);
    }
    // The cards are covered: the pack is too heavy to set out with. The wood goes on the fire.
    if (screen.IsClickable(STAY) && screen.IsShown(PATHS[0])) {
        idleLooks_ = 0;
        restedSeconds_ = 0;
        burnWood_ = screen.IsShown(OVERLOADED);
        if (burnWood_) {
            wilds_.PackIsFull();
            lighten_ = !nothingToThrow_;
            // With nothing left to throw, the next try waits for the hour to pass (the wood
            // burns, a meal is eaten).
            overloadedAtHour_ = screen.Label(HOUR);
        }
        return SimMove::Click(STAY);
    }
    if (errand_ != Errand::None && screen.IsClickable(CLOSE_INVENTORY)) {
        idleLooks_ = 0;
        return OnInventory(screen);
    }
    for (const char* known : {SLEEP, SUNRISE_CONTINUE, STORY_CONTINUE, RESULT_CLOSE, FAIL_CLOSE,
                              NOTICE_CLOSE, CLOSE_INVENTORY}) {
        if (screen.IsClickable(known)) {
            idleLooks_ = 0;
            Read(screen, known);
            return SimMove::Click(known);
        }
    }
    // Any other panel that only asks to be read and closed.
    if (++idleLooks_ >= LOOKS_BEFORE_SEARCHING) {
        if (std::string button = screen.ReadAndCloseButton(); !button.empty()) {
            idleLooks_ = 0;
            return SimMove::Click(std::move(button));
        }
    }
    return SimMove::Wait(1);
}

SimMove CarefulStrategy::OnLocation(SimScreen& screen) {
    if (settling_.StillMoving(screen)) {
        return SimMove::Wait(BarsSettling::STEP_SECONDS);
    }
    // At the start of a game the bars glide up from nearly empty: a need is judged on bars at
    // rest only.
    const std::array<float, 2> needs{screen.Stat("Hydration"), screen.Stat("Calories")};
    const bool needsSettled = std::abs(needs[0] - lastNeeds_[0]) < HEAT_AT_REST &&
                              std::abs(needs[1] - lastNeeds_[1]) < HEAT_AT_REST;
    lastNeeds_ = needs;
    if (errand_ == Errand::None && needsSettled) {
        if (!nothingToDrink_ && needs[0] < DRINK_BELOW_HYDRATION) {
            errand_ = Errand::Drink;
        } else if (!nothingToEat_ && needs[1] < EAT_BELOW_CALORIES) {
            errand_ = Errand::Eat;
        } else if (const char* item = ItemToUse(screen)) {
            useItem_ = item;
            errand_ = Errand::Use;
        } else if (lighten_) {
            lighten_ = false;
            errand_ = Errand::Lighten;
        }
        if (errand_ != Errand::None) {
            desperate_ = screen.Stat("Hydration") < DESPERATE_HYDRATION;
            errandMoves_ = 0;
            tabPicked_ = false;
            action_.clear();
        }
    }
    if (errand_ != Errand::None) {
        // Back on the location screen with the trip unfinished: the inventory did not open
        // yet, or it was closed from under the trip.
        if (++errandMoves_ <= MOST_ERRAND_MOVES) {
            return SimMove::Click(OPEN_INVENTORY);
        }
        EndErrand(true);
    }
    const std::string hour = screen.Label(HOUR);
    const bool dark = hour.find(DARK) != std::string::npos;
    // A spear is whittled at dusk or in the dark, hours that are not walked anyway.
    const bool restingHours = dark || screen.Number(HOUR, 99) <= EVENING_HOURS;
    if (SimMove craft = crafting_.OnLocation(
            screen, hour, restingHours && screen.Stat("Calories") < EAT_BELOW_CALORIES,
            screen.Number(WOOD_COUNT, 0));
        !craft.click.empty()) {
        return craft;
    }
    // The traps first: setting them is quick, and the wood's, the shelter's and the searches'
    // hours would leave the dusk to the dark.
    if (SimMove traps =
            trapper_.OnLocation(screen, dark, screen.Number(HOUR, 99),
                                screen.Number(WOOD_COUNT, 0) - CarefulTrapper::WOOD_KEPT);
        !traps.click.empty()) {
        return traps;
    }
    if (SimMove camp = OnCamp(screen, hour, dark); !camp.click.empty() || camp.waitSeconds > 0) {
        return camp;
    }
    if (SimMove move = shelter_.OnLocation(screen, hour, dark, screen.Stat("Energy"));
        !move.click.empty()) {
        return move;
    }
    if (SimMove pour = rainwater_.OnLocation(screen, hour); !pour.click.empty()) {
        campMoves_ = 0;
        return pour;
    }
    const int hoursOfLight = screen.Number(HOUR, 99);
    if (SimMove wild = wilds_.OnLocation(screen, hoursOfLight, dark, screen.Stat("Energy"));
        !wild.click.empty()) {
        return wild;
    }
    const bool worn =
        screen.Stat("Energy") < LOW_ENERGY || screen.Stat("Condition") < LOW_CONDITION;
    if (const char* way = FishingWay(screen, dark)) {
        ++fishingHere_;
        ++tallies_["casts"];
        fishingWay_ = way;
        return SimMove::Click(FISHING);
    }
    if (shelter_.StaysTonight(screen, dark)) {
        return SimMove::Rest(REST_STEP_SECONDS);  // waits for the night by the shelter
    }
    if ((dark || worn || trapper_.StaysTheNight()) && restedSeconds_ < LONGEST_REST_SECONDS) {
        if (hour != restingAtHour_) {
            restingAtHour_ = hour;
            restedSeconds_ = 0;
        }
        restedSeconds_ += REST_STEP_SECONDS;
        // With no body heat left the cold takes its toll every frame, so that time passes in
        // frames of the usual length.
        return screen.Stat("Body Heat") > NEAR_FROZEN ? SimMove::Rest(REST_STEP_SECONDS)
                                                      : SimMove::Wait(REST_STEP_SECONDS);
    }
    restingAtHour_.clear();
    restedSeconds_ = 0;
    if (!dark && WantsToHunt(screen)) {
        ++huntsHere_;
        ++tallies_["looks"];
        return SimMove::Click(HUNT);
    }
    if (wilds_.WaitsForHelicopter(hoursOfLight, dark) ||
        (nothingToThrow_ && overloadedAtHour_ == hour)) {
        return SimMove::Rest(REST_STEP_SECONDS);
    }
    return SimMove::Click(TRAVEL);
}

const char* CarefulStrategy::ItemToUse(SimScreen& screen) {
    const auto wanted = [this](const char* item) {
        return std::find(noneHere_.begin(), noneHere_.end(), item) == noneHere_.end();
    };
    // The bars glide toward their counts over a few frames: only one at rest is believed.
    const float heat = screen.Stat("Body Heat");
    const float condition = screen.Stat("Condition");
    const bool settled = std::abs(heat - lastHeat_) < HEAT_AT_REST &&
                         std::abs(condition - lastCondition_) < HEAT_AT_REST;
    lastCondition_ = condition;
    if (!settled) {
        return nullptr;
    }
    if (heat < HEAT_PACK_BELOW && CampfireMinutes(screen.Label(CAMPFIRE)) <= 0 &&
        wanted(HEAT_PACK)) {
        return HEAT_PACK;
    }
    if (condition < BANDAGES_BELOW && wanted(BANDAGES)) {
        return BANDAGES;
    }
    return nullptr;
}

void CarefulStrategy::LeavePlace() {
    // A new place may offer what the last one did not. Only a path taken leaves the place: the
    // travel screen may also send the survivor back (a pack too heavy), and then what was done
    // here stays done.
    wilds_.LeftPlace();
    nothingToDrink_ = false;
    nothingToEat_ = false;
    nothingToThrow_ = false;
    noneHere_.clear();
    waterFetched_ = false;
    noWarmthHere_ = false;
    fireDoneAtHour_.clear();
    huntsHere_ = 0;
    fishingHere_ = 0;
    trapper_.LeftPlace();
    crafting_.LeftPlace();
    shelter_.MovedOn();
    rainwater_.MovedOn();
}

std::map<std::string, int> CarefulStrategy::Tallies() const {
    std::map<std::string, int> tallies = tallies_;
    shelter_.Count(tallies);
    rainwater_.Count(tallies);
    trapper_.AddTallies(tallies);
    const std::map<std::string, int> wild = wilds_.Tallies();
    tallies.insert(wild.begin(), wild.end());
    return tallies;
}

int CarefulStrategy::WalkHours(const std::string& estimate) {
    const std::size_t hours = estimate.find("小时");
    const std::size_t dash = estimate.rfind('-', hours);
    if (hours == std::string::npos || dash == std::string::npos) {
        return 0;
    }
    return std::atoi(estimate.c_str() + dash + 1);
}

int CarefulStrategy::CampfireMinutes(const std::string& label) {
    const char* text = label.c_str();
    const char* hours = std::strstr(text, "小时");
    if (!hours) {
        return std::atoi(text);  // "无" reads as 0
    }
    return std::atoi(text) * 60 + std::atoi(hours + std::strlen("小时"));
}

SimMove CarefulStrategy::OnCamp(SimScreen& screen, const std::string& hour, bool dark) {
    hour_ = hour;
    campMoves_ = 0;
    // Filling bottles where the water is costs no time: done on arrival.
    if (!waterFetched_ && !screen.IsShown(NO_WATER) && screen.IsClickable(WATER)) {
        return SimMove::Click(WATER);
    }
    const int fire = CampfireMinutes(screen.Label(CAMPFIRE));
    const float heat = screen.Stat("Body Heat");
    // The bar glides toward the count over a few frames (from nearly empty at the start of a
    // game): only a bar that has come to rest tells how cold the survivor is.
    const bool settled = std::abs(heat - lastHeat_) < HEAT_AT_REST;
    lastHeat_ = heat;
    if (settled && heat < CHILLED && !noWarmthHere_) {
        warming_ = true;
    } else if (heat >= WARM_ENOUGH) {
        warming_ = false;
    }
    if (burnWood_ && fireDoneAtHour_ != hour && screen.IsClickable(FIRE)) {
        return SimMove::Click(FIRE);
    }
    // A burning fire is looked at once an hour: whatever raw food is held is cooked over it.
    if (fire > COOKING_TAKES_MINUTES && fireDoneAtHour_ != hour && screen.IsClickable(FIRE)) {
        return SimMove::Click(FIRE);
    }
    // Chilled, the survivor makes a fire and stays by it until warm again; a fire that does not
    // warm (in the rain) is not waited by.
    if (warming_) {
        if (fire < FEED_BELOW_MINUTES && fireDoneAtHour_ != hour && screen.IsClickable(FIRE)) {
            return SimMove::Click(FIRE);
        }
        if (fire > 0) {
            if (++warmingLooks_ >= LOOKS_FOR_WARMTH) {
                const bool warmer = heat > warmingFrom_;
                warmingFrom_ = heat;
                warmingLooks_ = 0;
                if (!warmer) {
                    // It rains: here a fire only eases the cold, it is not worth the wood.
                    warming_ = false;
                    noWarmthHere_ = true;
                    return {};
                }
            }
            return SimMove::Rest(REST_STEP_SECONDS);
        }
    }
    // The night's fire is lit at dusk with the wood carried, before the shelter's work: two
    // hours of fire by day fill the bar, and what is left of it burns into the night. No walk
    // fits into those hours, so they cost the trip nothing.
    const int hoursOfLight = dark ? 0 : screen.Number(HOUR, 99);
    const int wood = screen.Number(WOOD_COUNT, 0);
    const bool dusk = !dark && hoursOfLight <= CarefulShelter::EVENING_HOURS;
    if (!dusk) {
        nightFireLit_ = false;  // tonight's fire is still to be lit
    }
    if (dusk && !nightFireLit_ && wood >= NIGHT_FIRE_WOOD && settled && heat < NIGHT_FIRE_BELOW &&
        fire < FEED_BELOW_MINUTES && fireDoneAtHour_ != hour && screen.IsClickable(FIRE)) {
        nightFire_ = true;
        return SimMove::Click(FIRE);
    }
    // A few pieces of wood are carried for the next fire, gathered in the last hour of light
    // (the day is for walking).
    if (!dark && hoursOfLight <= EVENING_HOURS && screen.IsClickable(WOOD) && wood < WOOD_CARRIED) {
        return SimMove::Click(WOOD);
    }
    return {};
}

SimMove CarefulStrategy::LeaveCampScreen(const char* back) {
    if (nightFire_) {
        nightFire_ = false;
        nightFireLit_ = true;  // lit or not, the evening's try is made
    }
    fireDoneAtHour_ = hour_;
    campMoves_ = 0;
    attemptsThisVisit_ = 0;
    return SimMove::Click(back);
}

SimMove CarefulStrategy::OnFire(SimScreen& screen) {
    if (screen.IsShown(NO_TOOLS)) {
        crafting_.NoFireTool();
    }
    if (++campMoves_ > MOST_CAMP_MOVES) {
        return LeaveCampScreen(FIRE_BACK);
    }
    const int fire = CampfireMinutes(screen.Label(FIRE_LEFT));
    // A fire that cannot be fed gives too little warmth for its tinder.
    if (fire <= 0 && screen.Number(FIRE_WOOD, 0) == 0) {
        burnWood_ = false;
        return LeaveCampScreen(FIRE_BACK);
    }
    if (burnWood_ && fire > 0) {
        for (const char* fuel : {FEED_HARDWOOD, FEED_FIREWOOD}) {
            if (screen.IsClickable(fuel)) {
                return SimMove::Click(fuel);
            }
        }
        burnWood_ = false;
    }
    if (fire <= 0) {
        // A worn-out survivor's odds are halved: after a failure, the next try waits an hour.
        if (screen.Stat("Energy") < LOW_ENERGY && ++attemptsThisVisit_ > 1) {
            return LeaveCampScreen(FIRE_BACK);
        }
        for (const char* tool : FIRE_TOOLS) {
            if (screen.IsClickable(tool)) {
                return SimMove::Click(tool);
            }
        }
        // No tinder: a piece of wood makes some (when there is a tool to light it with).
        if (screen.IsShown(NO_TINDER) && !screen.IsShown(NO_TOOLS) && screen.IsClickable(SHAVE)) {
            return SimMove::Click(SHAVE);
        }
        return LeaveCampScreen(FIRE_BACK);
    }
    for (const char* food : COOK) {
        if (fire > COOKING_TAKES_MINUTES && screen.IsClickable(food)) {
            ++tallies_["cooked"];
            return SimMove::Click(food);
        }
    }
    // Boiling takes a quarter of an hour of the fire.
    if (fire > BOILING_TAKES_MINUTES && screen.IsClickable(BOIL)) {
        return SimMove::Click(BOIL);
    }
    if ((warming_ && fire < FIRE_AHEAD_MINUTES) || nightFire_) {
        for (const char* fuel : {FEED_HARDWOOD, FEED_FIREWOOD}) {
            if (screen.IsClickable(fuel)) {
                return SimMove::Click(fuel);
            }
        }
    }
    return LeaveCampScreen(FIRE_BACK);
}

SimMove CarefulStrategy::OnFishing(SimScreen& screen) {
    const char* way = fishingWay_;
    fishingWay_ = nullptr;
    if (way && screen.IsClickable(way)) {
        return SimMove::Click(way);
    }
    return SimMove::Click(FISHING_BACK);
}

SimMove CarefulStrategy::OnWater(SimScreen& screen) {
    // The catcher's clean water before the place's wild water.
    if (SimMove pour = rainwater_.OnWater(screen); !pour.click.empty()) {
        return pour;
    }
    if (!waterFetched_ && screen.IsClickable(FILL_HERE)) {
        waterFetched_ = true;
        return SimMove::Click(FILL_HERE);
    }
    waterFetched_ = true;
    campMoves_ = 0;
    return SimMove::Click(WATER_BACK);
}

bool CarefulStrategy::WantsToHunt(SimScreen& screen) const {
    return huntsHere_ < MOST_HUNTS_PER_PLACE && screen.Stat("Calories") < HUNT_BELOW_CALORIES &&
           screen.Stat("Energy") > HUNT_ABOVE_ENERGY &&
           screen.Stat("Condition") > HUNT_ABOVE_CONDITION &&
           screen.Stat("Body Heat") > HUNT_ABOVE_BODY_HEAT && screen.IsClickable(HUNT);
}

const char* CarefulStrategy::FishingWay(SimScreen& screen, bool dark) const {
    if (fishingHere_ >= MOST_FISHING_PER_PLACE || screen.Stat("Energy") < LOW_ENERGY ||
        screen.Stat("Condition") < LOW_CONDITION) {
        return nullptr;
    }
    // Daylight spent on the water is not walked: only a hungry survivor fishes by day, and any
    // survivor in the last hours of daylight, which no walk would fit into. The rod catches twice
    // as often and scares nothing away; the spear needs light.
    const bool hungry = screen.Stat("Calories") < EAT_BELOW_CALORIES;
    const bool evening = !dark && screen.Number(HOUR, 99) <= FISHING_EVENING_HOURS;
    if (!screen.IsClickable(FISHING)) {
        return nullptr;
    }
    if (!noRod_ && !noBait_ && (evening || hungry)) {
        return ROD;
    }
    if (!noSpear_ && !dark && hungry) {
        return SPEAR;
    }
    return nullptr;
}

double CarefulStrategy::TapSeconds(Engine::Random& random) {
    // A normal draw from two uniform ones (Box-Muller), made log-normal.
    const double u1 = std::max(1e-9, static_cast<double>(random.Range(0.0f, 1.0f)));
    const double u2 = static_cast<double>(random.Range(0.0f, 1.0f));
    const double normal = std::sqrt(-2 * std::log(u1)) * std::cos(2 * 3.14159265358979 * u2);
    return TAP_LEAST_SECONDS + TAP_MEDIAN_EXTRA_SECONDS * std::exp(TAP_SPREAD * normal);
}

SimMove CarefulStrategy::OnHunt(SimScreen& screen, Engine::Random& random) {
    if (!pendingTap_.empty()) {
        const std::string tap = std::move(pendingTap_);
        pendingTap_.clear();
        if (screen.IsClickable(tap)) {
            if (tap == FOLLOW) {
                ++tallies_["found"];
            }
            return SimMove::Click(tap);
        }
    }
    std::string choice;
    if (screen.IsClickable(FOLLOW)) {
        const bool sound = screen.Stat("Condition") > HUNT_ABOVE_CONDITION &&
                           screen.Stat("Energy") > HUNT_ABOVE_ENERGY;
        choice = sound ? FOLLOW : LEAVE_TRACKS;
    } else {
        for (const char* button : CLOSE_CHOICES) {
            if (screen.IsClickable(button)) {
                choice = button;
                break;
            }
        }
    }
    if (choice.empty()) {
        return SimMove::Wait(0);
    }
    pendingTap_ = choice;
    return SimMove::Wait(TapSeconds(random));
}

void CarefulStrategy::Read(SimScreen& screen, const char* closeButton) {
    const std::string close = closeButton;
    const char* textPath = close.find("/Result/") != std::string::npos         ? RESULT_TEXT
                           : close.find("/Notification/") != std::string::npos ? NOTICE_TEXT
                           : close.find("/Fail/") != std::string::npos         ? FAIL_TEXT
                                                                               : nullptr;
    if (close == STORY_CONTINUE) {
        wilds_.Read(screen.Label(STORY_LINE));
    }
    if (!textPath) {
        return;
    }
    const std::string text = screen.Label(textPath);
    wilds_.Read(text);
    crafting_.Read(text);
    if (text.find("它现在死了") != std::string::npos ||
        text.find("已经死了") != std::string::npos) {
        ++tallies_["kills"];
    }
    if (text.find("得到了") != std::string::npos && text.find("尸体") != std::string::npos &&
        text.find("死了") == std::string::npos) {
        ++tallies_["harvests"];
    }
    if (text.find("向我扑了过来") != std::string::npos) {
        ++tallies_["wounded"];
    }
    // What fishing tells: a catch, missing gear, or water with nothing left in it.
    if (text.find("我抓到一个") != std::string::npos) {
        ++tallies_["fish"];
    }
    noRod_ = noRod_ || text.find("我需要鱼竿") != std::string::npos;
    noSpear_ = noSpear_ || text.find("我需要木制矛") != std::string::npos;
    if (text.find("我需要鱼饵") != std::string::npos ||
        text.find("没有更多的诱饵") != std::string::npos) {
        noBait_ = true;
    } else if (text.find("得到了") != std::string::npos) {
        // A harvest leaves guts to bait a hook with.
        noBait_ = false;
    }
    if (text.find("鱼都不见了") != std::string::npos ||
        text.find("这附近没有鱼") != std::string::npos ||
        text.find("把所有的鱼都吓跑了") != std::string::npos) {
        fishingHere_ = MOST_FISHING_PER_PLACE;
    }
}

SimMove CarefulStrategy::OnInventory(SimScreen& screen) {
    if (++errandMoves_ > MOST_ERRAND_MOVES) {
        EndErrand(true);
        return SimMove::Click(CLOSE_INVENTORY);
    }
    const char* tab = errand_ == Errand::Drink ? WATER_TAB
                      : errand_ == Errand::Eat ? FOOD_TAB
                      : errand_ == Errand::Use ? GEAR_TAB
                                               : ALL_TAB;
    if (!tabPicked_) {
        if (!screen.IsClickable(tab)) {
            return SimMove::Wait(1);
        }
        tabPicked_ = true;
        return SimMove::Click(tab);
    }
    // The entries the tab lists, by the name each shows; only those a tap would reach count.
    std::string clean, raw, tablets, food, carcass, junk, item;
    int foodRank = static_cast<int>(std::size(SAFE_FOOD));
    int junkRank = static_cast<int>(std::size(THROW_FIRST));
    bool sureFire = false;
    for (int i = 1; i <= ENTRIES; ++i) {
        const std::string name = screen.Label(ENTRY + std::to_string(i) + "/Name");
        sureFire = sureFire || std::find(std::begin(SURE_FIRE_TOOLS), std::end(SURE_FIRE_TOOLS),
                                         name) != std::end(SURE_FIRE_TOOLS);
    }
    for (int i = 1; i <= ENTRIES; ++i) {
        const std::string entry = ENTRY + std::to_string(i);
        const std::string name = screen.Label(entry + "/Name");
        if (name.empty() || !screen.IsClickable(entry)) {
            continue;
        }
        if (name == CLEAN_WATER) {
            clean = entry;
        } else if (name == RAW_WATER) {
            raw = entry;
        } else if (name == PURIFYING_TABLETS) {
            tablets = entry;
        } else if (name.ends_with(CARCASS)) {
            carcass = entry;
        } else if (name == useItem_) {
            item = entry;
        }
        for (int rank = 0; rank < foodRank; ++rank) {
            if (name == SAFE_FOOD[rank]) {
                food = entry;
                foodRank = rank;
            }
        }
        for (int rank = 0; rank < junkRank; ++rank) {
            if (name == THROW_FIRST[rank] && (name != HAND_DRILL || sureFire)) {
                junk = entry;
                junkRank = rank;
            }
        }
    }
    std::string pick;
    if (errand_ == Errand::Use) {
        pick = item;
        action_ = "Use";
    } else if (errand_ == Errand::Lighten) {
        // An animal carried whole is cut up (its meat is lighter and keeps the food); else the
        // least needed thing goes.
        pick = !carcass.empty() ? carcass : junk;
        action_ = !carcass.empty() ? "Disassemble" : THROW_AWAY;
    } else if (errand_ == Errand::Eat && !carcass.empty() &&
               (food.empty() || foodRank == static_cast<int>(std::size(SAFE_FOOD)) - 1)) {
        // Cut the animal up first, then come back to the tab for its meat.
        pick = carcass;
        action_ = "Disassemble";
    } else if (errand_ == Errand::Eat) {
        pick = food;
        action_ = "Eat";
    } else if (!clean.empty()) {
        pick = clean;
        action_ = "Drink";
    } else if (!raw.empty() && !tablets.empty()) {
        // Purify a bottle first, then come back to the tab for it.
        pick = tablets;
        action_ = "Use";
    } else if (!raw.empty() && desperate_) {
        pick = raw;
        action_ = "Drink";
    }
    if (pick.empty()) {
        EndErrand(true);
        return SimMove::Click(CLOSE_INVENTORY);
    }
    return SimMove::Click(pick);
}

SimMove CarefulStrategy::OnSelectedItem(SimScreen& screen) {
    const std::string close = std::string(SELECTED_PANEL) + "Close";
    if (errand_ != Errand::None && !action_.empty()) {
        const std::string action = SELECTED_PANEL + action_;
        if (screen.IsClickable(action)) {
            if (action_ == THROW_AWAY) {
                action_ = THROW_CONFIRM;  // the panel asks before it throws
                return SimMove::Click(action);
            }
            if (action_ == THROW_CONFIRM) {
                ++tallies_["thrown away"];
                EndErrand(false);
                return SimMove::Click(action);
            }
            const bool purifying = action_ == "Use" || action_ == "Disassemble";
            action_.clear();
            if (purifying && errand_ == Errand::Use) {
                ++tallies_["used " + useItem_];
                EndErrand(false);
            } else if (purifying && errand_ == Errand::Lighten) {
                EndErrand(false);
            } else if (purifying) {
                // The tab's list changes with the bottle purified.
                tabPicked_ = false;
            } else {
                const std::string eaten = screen.Label(std::string(SELECTED_PANEL) + "Name");
                if (eaten == RAW_MEAT || eaten == COOKED_MEAT) {
                    ++tallies_["meat eaten"];
                } else if (eaten.find("鱼") != std::string::npos) {
                    ++tallies_["fish eaten"];
                }
                EndErrand(false);
                settling_.Begin();
            }
            return SimMove::Click(action);
        }
        if (!screen.IsClickable(close)) {
            return SimMove::Wait(0);  // covered by a panel the caller closes first
        }
        // The item does not offer what its name promised.
        EndErrand(true);
        return SimMove::Click(close);
    }
    return screen.IsClickable(close) ? SimMove::Click(close) : SimMove::Wait(0);
}

void CarefulStrategy::EndErrand(bool foundNothing) {
    if (foundNothing && errand_ == Errand::Use) {
        noneHere_.push_back(useItem_);
    } else if (foundNothing) {
        (errand_ == Errand::Drink ? nothingToDrink_
         : errand_ == Errand::Eat ? nothingToEat_
                                  : nothingToThrow_) = true;
    }
    errand_ = Errand::None;
    errandMoves_ = 0;
    tabPicked_ = false;
    action_.clear();
}

SimMove CarefulStrategy::OnTravel(SimScreen& screen, Engine::Random& random,
                                  std::array<bool, 2> open) {
    const bool thirsty = screen.Stat("Hydration") < LOW_HYDRATION;
    const std::string hour = screen.Label(HOUR);
    const int hoursOfLight = hour.find(DARK) != std::string::npos ? 0 : screen.Number(HOUR, 99);
    const bool chilled = screen.Stat("Body Heat") < LOW_BODY_HEAT;
    int score[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        if (!open[static_cast<std::size_t>(i)]) {
            score[i] = -100;
            continue;
        }
        const std::string warning = screen.Label(std::string(PATHS[i]) + "/Bonuses");
        // A walk that would end in the dark leaves no light to make camp by: the other path is
        // taken if it would not (the cold does not wait, so a long walk is not given up).
        if (WalkHours(screen.Label(std::string(PATHS[i]) + "/Estimate")) > hoursOfLight) {
            score[i] -= 1;
        }
        if (thirsty && warning.find("没有水") != std::string::npos) {
            score[i] -= 2;
        }
        if (chilled && (warning.find("冷") != std::string::npos ||
                        warning.find("涉水") != std::string::npos)) {
            score[i] -= 2;
        }
    }
    if (score[0] < -50 && score[1] < -50) {
        return SimMove::Click(STAY);
    }
    const int pick = score[0] == score[1] ? random.Range(0, 2) : (score[0] > score[1] ? 0 : 1);
    LeavePlace();
    return SimMove::Click(PATHS[pick]);
}

}  // namespace TarnwickSim
