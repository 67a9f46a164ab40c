#pragma once
// Plays as a cautious player would: walks on by day while energy and condition allow, rests
// where it is by night or when worn out, drinks and eats from the inventory when the hydration or
// calorie bar runs low, and picks the path whose card warns of nothing it cannot afford right now
// (no water while thirsty, cold while chilled). Fed and sound, it looks for tracks by day when
// hungry, follows them and takes what the animal offers, tapping the hunt screen's choices after a
// human-like while to read and decide, drawn anew for every tap. It makes camp too: fills its
// bottles where there is water, gathers a few pieces of wood at dusk, stops to
// warm up by a fire when chilled (leaving one that gives no warmth in the rain), and boils its
// wild water over it. In the evening it stays and builds a shelter (CarefulShelter).
// Where there are fish it fishes in the last hours of daylight with the rod while it has bait,
// and when hungry with the rod or else the wooden spear.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "sim/BarsSettling.h"
#include "sim/CarefulCrafting.h"
#include "sim/CarefulRainwater.h"
#include "sim/CarefulShelter.h"
#include "sim/CarefulTrapper.h"
#include "sim/CarefulWilds.h"
#include "sim/SimStrategy.h"

namespace TarnwickSim {

class CarefulStrategy : public SimStrategy {
public:
    static constexpr float LOW_ENERGY = 0.2f;
    static constexpr float LOW_CONDITION = 0.3f;
    static constexpr float LOW_HYDRATION = 0.35f;
    static constexpr float LOW_BODY_HEAT = 0.4f;
    // A bottle of clean water gives a third of the bar and a meal a sixth to a fifth of it, so
    // these leave room for what is taken without wasting it.
    static constexpr float DRINK_BELOW_HYDRATION = 0.6f;
    static constexpr float EAT_BELOW_CALORIES = 0.5f;
    // Untreated water carries parasites more often than not: only this thirsty, and with no
    // tablet to purify it, is it drunk as it is.
    static constexpr float DESPERATE_HYDRATION = 0.2f;
    // Resting only makes sense while the clock moves; after this long with the same hour shown,
    // the survivor walks on anyway.
    static constexpr double LONGEST_REST_SECONDS = 30;
    static constexpr double REST_STEP_SECONDS = 2;
    static constexpr float NEAR_FROZEN = 0.05f;
    static constexpr int LOOKS_BEFORE_SEARCHING = 5;
    // A trip to the inventory takes five clicks; one the screens keep from finishing is given up.
    static constexpr int MOST_ERRAND_MOVES = 16;
    // After drinking or eating, the bars are looked at this often until they stop moving.

    // Hunting takes hours and may end in a mauling: only a survivor who is rested and sound, and
    // who could use the food, goes, and not more often than this at one place.
    // Daylight spent on a hunt is not walked, and the cold is the clock of every trip: only a
    // warm survivor hunts, once a place.
    static constexpr float HUNT_BELOW_CALORIES = 0.85f;
    static constexpr float HUNT_ABOVE_ENERGY = 0.4f;
    static constexpr float HUNT_ABOVE_CONDITION = 0.6f;
    static constexpr float HUNT_ABOVE_BODY_HEAT = 0.6f;
    static constexpr int MOST_HUNTS_PER_PLACE = 1;
    // An hour with the rod (half of one with the spear) for a meal: a few tries a place, in the
    // last hours of daylight or when hungry.
    static constexpr int MOST_FISHING_PER_PLACE = 3;
    static constexpr int FISHING_EVENING_HOURS = 2;
    // Seconds from a page appearing to the tap: a fixed part to take in the screen and a
    // log-normal part to read and decide (median about 2 s, one in ten over 4 s).
    static constexpr double TAP_LEAST_SECONDS = 0.8;
    static constexpr double TAP_MEDIAN_EXTRA_SECONDS = 1.2;
    static constexpr double TAP_SPREAD = 0.6;
    // Daylight hours left when wood for the night is gathered: at dusk, since every hour of
    // light spent gathering is an hour not walked.
    static constexpr int EVENING_HOURS = 1;
    // Pieces of wood carried for the next fire (a piece burns an hour).
    static constexpr int WOOD_CARRIED = 3;
    // The night's fire: lit at dusk unless the survivor is warm through; every piece carried
    // goes on it, since the wood for the next is gathered in the last hour of light.
    static constexpr float NIGHT_FIRE_BELOW = 0.9f;
    static constexpr int NIGHT_FIRE_WOOD = 2;
    // What the pack holds against the worst: a heat pack when freezing with no fire to sit by
    // (it warms through at once, so it is kept until the bar nears its end), bandages when hurt.
    static constexpr float HEAT_PACK_BELOW = 0.2f;
    static constexpr float BANDAGES_BELOW = 0.5f;
    // Below this the survivor stops to warm up by a fire, until the bar is this full again.
    static constexpr float CHILLED = 0.45f;
    static constexpr float WARM_ENOUGH = 0.95f;
    static constexpr float HEAT_AT_REST = 0.01f;
    // Minutes of fire kept ahead while warming up, and below which the fire is fed.
    static constexpr int FIRE_AHEAD_MINUTES = 120;
    static constexpr int FEED_BELOW_MINUTES = 60;
    static constexpr int BOILING_TAKES_MINUTES = 15;
    static constexpr int COOKING_TAKES_MINUTES = 15;
    // While resting by the fire, the bar is compared this many looks apart: a fire that gives no
    // warmth (it rains) is left.
    static constexpr int LOOKS_FOR_WARMTH = 8;
    // A visit to the fire or water screen that the screens keep from finishing is given up.
    static constexpr int MOST_CAMP_MOVES = 14;

    std::string_view Name() const override { return "careful"; }

    // The most hours a path card's estimate gives for its walk ("3 英里 拿 4-5 小时 行走" is 5),
    // or 0 when the card gives none (the last leg, or by night).
    static int WalkHours(const std::string& estimate);
    // The minutes of the campfire's label ("无", "20  分钟", "1 小时 5 分钟", "2 小时 0 分钟").
    static int CampfireMinutes(const std::string& label);
    SimMove NextMove(SimScreen& screen, Engine::Random& random) override;
    std::map<std::string, int> Tallies() const override;
    // A hunter's choice of gear: the knife, one step along the first list. It is light, where a
    // spear would fill the pack before anything is found. Second, the trash bag (one step along
    // the second list): set as a rain catcher it gives clean water with no fire to boil it.
    std::vector<std::string> GearClicks() const override {
        return {"Screens/Gear/Primary/Next", "Screens/Gear/Secondary/Next"};
    }

    // A human-like time to read a page and tap, from the random source.
    static double TapSeconds(Engine::Random& random);

private:
    // What the current trip to the inventory is for.
    enum class Errand { None, Drink, Eat, Lighten, Use };

    SimMove OnLocation(SimScreen& screen);
    bool WantsToHunt(SimScreen& screen) const;
    // The fishing button to press here now, or none.
    const char* FishingWay(SimScreen& screen, bool dark) const;
    // The hunt screen, while one of its pages can be tapped; an empty move when neither can.
    SimMove OnHunt(SimScreen& screen, Engine::Random& random);
    // Counts what the result panels and notices tell of the hunt before they are closed.
    void Read(SimScreen& screen, const char* closeButton);
    SimMove OnTravel(SimScreen& screen, Engine::Random& random, std::array<bool, 2> open);
    SimMove OnInventory(SimScreen& screen);
    SimMove OnSelectedItem(SimScreen& screen);
    // The camp's moves on the location page, or an empty move when the camp needs nothing now.
    SimMove OnCamp(SimScreen& screen, const std::string& hour, bool dark);
    SimMove OnFire(SimScreen& screen);
    SimMove OnWater(SimScreen& screen);
    SimMove OnFishing(SimScreen& screen);
    // The item a trip to the inventory is to use now (a heat pack, bandages), or none.
    const char* ItemToUse(SimScreen& screen);
    // Forgets what was done at the place the survivor sets out from.
    void LeavePlace();
    // Leaves a camp screen; nothing more is asked of it until the hour changes.
    SimMove LeaveCampScreen(const char* back);
    // Ends the trip; when it found nothing to take, the need is not looked after again until
    // the survivor has moved on (and may have found something).
    void EndErrand(bool foundNothing);

    std::string restingAtHour_;
    double restedSeconds_ = 0;
    int idleLooks_ = 0;

    Errand errand_ = Errand::None;
    int errandMoves_ = 0;
    bool tabPicked_ = false;
    bool desperate_ = false;  // thirsty enough for untreated water
    // The button the selected-item screen is to be pressed with, once the entry is picked.
    std::string action_;
    bool nothingToDrink_ = false;
    bool nothingToEat_ = false;
    // The pack was too heavy to set out with: something goes before the next try.
    bool lighten_ = false;
    bool nothingToThrow_ = false;
    std::string overloadedAtHour_;
    // The item the current trip to the inventory is to use, and those it found none of here.
    std::string useItem_;
    std::vector<std::string> noneHere_;
    float lastCondition_ = -1;
    std::array<float, 2> lastNeeds_{-1, -1};  // hydration and calories at the last look
    BarsSettling settling_;

    int huntsHere_ = 0;
    int fishingHere_ = 0;
    const char* fishingWay_ = nullptr;  // chosen on the location page, tried on the fishing screen
    CarefulTrapper trapper_;
    // What fishing has told the survivor it lacks (bait comes back with a harvest).
    bool noRod_ = false;
    bool noBait_ = false;
    bool noSpear_ = false;
    // The hunt button to tap once the drawn reading time has passed.
    std::string pendingTap_;
    std::map<std::string, int> tallies_;
    // The camp: the hour shown on the location page, whether the bottles were filled here, and
    // the hour in which the fire screen had nothing more to offer.
    std::string hour_;
    bool waterFetched_ = false;
    bool warming_ = false;  // chilled: staying by a fire until warm again
    float warmingFrom_ = 0;
    float lastHeat_ = -1;
    int attemptsThisVisit_ = 0;
    int warmingLooks_ = 0;
    bool noWarmthHere_ = false;  // a fire here gave no warmth
    bool burnWood_ = false;      // the pack is too heavy to walk with: the wood is burnt
    bool nightFire_ = false;     // the fire screen is open for the night's fire
    bool nightFireLit_ = false;  // tonight's fire is burning (until the morning)
    std::string fireDoneAtHour_;
    int campMoves_ = 0;
    CarefulCrafting crafting_{&trapper_, &shelter_};
    CarefulShelter shelter_;
    CarefulRainwater rainwater_;
    // Exploring, foraging, the signal fire and the snake bite.
    CarefulWilds wilds_;
};

}  // namespace TarnwickSim
