// Resting by day and sleeping at night: the hours spent, the energy the shelter allows, the
// condition and stamina the survival model gives for each rest, and the mosquitoes that spoil a
// long rest unless the fire smokes them away.
#include "camp/RestHandler.h"

#include <gtest/gtest.h>

#include "actions/HoursToSpend.h"
#include "camp/ShelterSceneKit.h"

namespace {

using namespace ShelterTest;
using TarnwickGame::RestHandler;

constexpr int POOR = 30;    // no better than the open
constexpr int PROPER = 60;  // above the shelter's low value
constexpr int GREAT = 100;  // its high value
constexpr int LOW_CONDITION = 20;

enum class Kind { Short, Long, Chosen };

struct RestCase {
    const char* name;
    Kind kind;
    int hours;  // picked, for a chosen rest
    int shelter;
    bool mosquitoes;
    bool fire;
    int condition;
    int energy;
    int energyGain;
    int conditionGain;
    int stamina;  // 40 before
    int minutes;
    int longRests;
    int shortRests;
    const char* text;
};

class Resting : public ::testing::TestWithParam<RestCase>, public ShelterScene {};

TEST_P(Resting, SpendsTheHoursAndHealsAsTheShelterAllows) {
    const RestCase& c = GetParam();
    SetStat("Shelter Level", c.shelter);
    SetStat("Mosquitoes", c.mosquitoes ? 1 : 0);
    SetStat("Campfire", c.fire ? 120 : 0);
    SetStat("Condition", c.condition);
    SetStat("Energy", c.energy);
    auto* rest = s.Get<RestHandler>("Systems/Rest");
    switch (c.kind) {
        case Kind::Short:
            rest->StartShortRest();
            break;
        case Kind::Long:
            rest->StartResting();
            break;
        case Kind::Chosen:
            s.Get<TarnwickGame::HoursToSpend>("Screen/Hours")->increaseHoursToSpend(c.hours - 1);
            rest->StartChosenRest();
            break;
    }
    EXPECT_EQ(Title(), "休息");
    EXPECT_EQ(Result(), c.text);
    EXPECT_EQ(MinutesSpent(), c.minutes);
    EXPECT_EQ(Stat("Energy") - c.energy, c.energyGain);
    EXPECT_EQ(Stat("Condition") - c.condition, c.conditionGain);
    EXPECT_EQ(Stat("Stamina"), c.stamina);
    EXPECT_EQ(recorder.Count("StartedResting"), c.longRests);
    EXPECT_EQ(recorder.Count("StartedRestingBriefly"), c.shortRests);
}

const char* const HOURS = "我休息了几个小时。 ";
const char* const BITTEN = "蚊子让我睡不着，所以我没怎么休息。";
const char* const SMOKED = "我休息了几个小时。 营火的烟雾使蚊子远离.";

INSTANTIATE_TEST_SUITE_P(
    Table, Resting,
    ::testing::Values(
        // A short rest gives energy only in a great shelter, and condition only to a weak survivor.
        RestCase{"ShortInAGreatShelter", Kind::Short, 1, GREAT, false, false, 50, 1000, 20, 0, 40,
                 60, 0, 1, "我休息了一个小时. "},
        RestCase{"ShortWeakInThePoorShelter", Kind::Short, 1, POOR, false, false, LOW_CONDITION,
                 1000, 0, 1, 40, 60, 0, 1, "我休息了一个小时. "},
        // A long rest restores stamina and condition anywhere; energy only in a great shelter.
        RestCase{"LongInAGreatShelter", Kind::Long, 4, GREAT, false, false, 50, 1000, 80, 6, 100,
                 240, 1, 0, HOURS},
        RestCase{"LongInAProperShelter", Kind::Long, 4, PROPER, false, false, 50, 1000, 0, 6, 100,
                 240, 1, 0, HOURS},
        RestCase{"LongWeakAndRested", Kind::Long, 4, POOR, false, false, LOW_CONDITION, 1600, 0, 10,
                 100, 240, 1, 0, HOURS},
        // Mosquitoes with no fire: the hours pass and the rest is still announced, no energy.
        RestCase{"LongWithMosquitoes", Kind::Long, 4, GREAT, true, false, 50, 1000, 0, 6, 100, 240,
                 1, 0, BITTEN},
        RestCase{"LongWithMosquitoesByTheFire", Kind::Long, 4, GREAT, true, true, 50, 1000, 80, 6,
                 100, 240, 1, 0, SMOKED},
        // Mosquitoes do not keep anyone from a short rest.
        RestCase{"ShortWithMosquitoes", Kind::Short, 1, GREAT, true, false, 50, 1000, 20, 0, 40, 60,
                 0, 1, "我休息了一个小时. "},
        // Picked hours: every four a long rest, the remainder short ones.
        RestCase{"ChosenOneHour", Kind::Chosen, 1, GREAT, false, false, 50, 1000, 20, 0, 40, 60, 0,
                 1, "我休息了一个小时. "},
        RestCase{"ChosenThreeHours", Kind::Chosen, 3, GREAT, false, false, 50, 1000, 60, 0, 40, 180,
                 0, 3, "我休息了 3 个小时. "},
        RestCase{"ChosenSixHours", Kind::Chosen, 6, GREAT, false, false, 50, 1000, 120, 6, 100, 360,
                 1, 2, HOURS},
        RestCase{"ChosenTwelveHours", Kind::Chosen, 12, POOR, false, false, 50, 1000, 0, 18, 100,
                 720, 3, 0, HOURS}),
    [](const auto& info) { return std::string(info.param.name); });

struct SleepCase {
    const char* name;
    int shelter;
    bool mosquitoes;
    bool fire;
    int energyGain;
    int conditionGain;
    int stamina;
    int longRests;
};

class Sleeping : public ::testing::TestWithParam<SleepCase>, public ShelterScene {};

// A night in a proper shelter is a long rest on top of the sleep; in the open only the sleep.
TEST_P(Sleeping, ANightInAShelterIsALongRestToo) {
    const SleepCase& c = GetParam();
    SetStat("Shelter Level", c.shelter);
    SetStat("Mosquitoes", c.mosquitoes ? 1 : 0);
    SetStat("Campfire", c.fire ? 120 : 0);
    s.ctx.Bus().Raise("StartedSleeping");
    EXPECT_EQ(Stat("Energy") - 1000, c.energyGain);
    EXPECT_EQ(Stat("Condition") - 50, c.conditionGain);
    EXPECT_EQ(Stat("Stamina"), c.stamina);
    EXPECT_EQ(recorder.Count("StartedResting"), c.longRests);
    EXPECT_EQ(MinutesSpent(), 0);  // the night's own clock runs it
}

INSTANTIATE_TEST_SUITE_P(
    Table, Sleeping,
    ::testing::Values(SleepCase{"InTheOpen", 0, false, false, 0, 4, 40, 0},
                      SleepCase{"InAPoorShelter", 49, false, false, 0, 4, 40, 0},
                      SleepCase{"InAProperShelter", 50, false, false, 0, 10, 100, 1},
                      SleepCase{"InAGreatShelter", GREAT, false, false, 80, 10, 100, 1},
                      SleepCase{"BittenAllNight", GREAT, true, false, 0, 4, 40, 0},
                      SleepCase{"SmokedOut", GREAT, true, true, 80, 10, 100, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
