/*
 * Checks how body heat changes as game minutes pass under combinations of daylight, shelter, fire,
 * rain and poncho. The fixture turns a small weather description into counters and components
 * wired to the modifier, and the tests raise the minutes event on the bus and compare the change
 * from a fixed start. The table lists two damage figures per minute together with the hourly
 * result, so both the parts and their combination are checked. The change is applied on the event
 * itself, so no frame is run in between.
 */
#include "survival/BodyHeatModifier.h"

#include <gtest/gtest.h>

#include "core/GameTimeTicks.h"
#include "survival/ClothingHandler.h"
#include "survival/SurvivalTestKit.h"

namespace {

using namespace TarnwickGame;
using SurvivalTest::MakeCounter;

enum class Shelter { None, Proper, Great };

// The defaults describe a dry night with no shelter, fire or poncho, so a case names just what
// differs from that.
struct Weather {
    bool day = false;
    Shelter shelter = Shelter::None;
    int fire = 0;
    bool raining = false;
    bool poncho = false;
};

// A survivor's body heat with the clock, weather, shelter, fire and poncho it reads.
struct BodyHeatScene {
    explicit BodyHeatScene(const Weather& w) {
        // The clock takes day or night from this counter: 1000 of 1440 gives day, 300 gives night.
        auto* daylight = MakeCounter(scene, "Daylight", {.count = w.day ? 1000 : 300, .max = 1440});
        auto* clock = scene.Add<GameTimeTicks>("Clock");
        clock->daylightRemaining = daylight;
        auto* rain = MakeCounter(scene, "Rain", {.count = w.raining ? 500 : 0});
        auto* fire = MakeCounter(scene, "Campfire", {.count = w.fire});
        // The counts are chosen around the shelter counter's low value of 10 and high value of 50:
        // 60 lies above high, 20 between the two, and 0 below low.
        const int shelterCount = w.shelter == Shelter::Great    ? 60
                                 : w.shelter == Shelter::Proper ? 20
                                                                : 0;
        auto* shelter =
            MakeCounter(scene, "Shelter", {.count = shelterCount, .low = 10, .high = 50});
        auto* poncho = MakeCounter(scene, "Poncho", {.count = w.poncho ? 1 : 0});
        auto* clothing = scene.Add<ClothingHandler>("Clothing");
        clothing->waterproofPoncho = poncho;
        // The start leaves room on both sides: the table's changes run from -960 to +6000, so a
        // count of 10000 out of 100000 never meets the floor or the maximum, and the difference is
        // the full change.
        bodyheat = MakeCounter(scene, "BodyHeat", {.count = START, .max = 100000});
        modifier = bodyheat->Object().AddComponent<BodyHeatModifier>();
        modifier->gametime = clock;
        modifier->rain = rain;
        modifier->fire = fire;
        modifier->clothingHandler = clothing;
        modifier->shelterLevel = shelter;
        scene.Start();
    }
    int Change() const { return bodyheat->GetRemainingCount() - START; }

    static constexpr int START = 10000;
    TestSupport::TestScene scene;
    MultipleRemaining* bodyheat = nullptr;
    BodyHeatModifier* modifier = nullptr;
};

// Positive damage cools and negative damage is a surplus of warmth. The hourly value is the signed
// change of the counter over 60 minutes.
struct Case {
    const char* name;
    Weather weather;
    int rain;         // rain damage per minute
    int temperature;  // temperature damage per minute
    int perHour;
};

class BodyHeatPerHour : public ::testing::TestWithParam<Case> {};

TEST_P(BodyHeatPerHour, SixtyOneMinuteStepsAndOneSixtyMinuteStepAgree) {
    const Case& c = GetParam();
    BodyHeatScene minuteByMinute(c.weather);
    // The event carries the number of minutes passed. Sixty events of 1 and one event of 60 must
    // give the same total, so the step size chosen by the clock has no effect on the result.
    for (int minute = 0; minute < 60; ++minute) {
        minuteByMinute.scene.Bus().Raise("GameTimeMinutesPassed", 1);
    }
    EXPECT_EQ(minuteByMinute.modifier->GetRainDamage(), c.rain);
    EXPECT_EQ(minuteByMinute.modifier->GetTemperatureDamage(), c.temperature);
    // The debug fields must hold the same figures as the getters once the steps have run.
    EXPECT_EQ(minuteByMinute.modifier->debugRainDamage, c.rain);
    EXPECT_EQ(minuteByMinute.modifier->debugTemperatureDamage, c.temperature);
    EXPECT_EQ(minuteByMinute.Change(), c.perHour);

    // A fresh scene is needed, because the first one's counter has already moved away from START.
    BodyHeatScene oneStep(c.weather);
    oneStep.scene.Bus().Raise("GameTimeMinutesPassed", 60);
    EXPECT_EQ(oneStep.Change(), c.perHour);
}

// Positive damages add up: 8 rain and 8 cold give 16 * 60 = 960 lost. A negative figure does not
// offset a positive one: rain 4 with temperature -3 loses 4 * 60 = 240. With neither positive,
// heat rises at a rate that does not depend on how negative they are: 1 per minute by day without
// a fire (60), 50 by night with one (3000), 100 by day with one (6000).
INSTANTIATE_TEST_SUITE_P(
    Situations, BodyHeatPerHour,
    ::testing::Values(
        Case{"NightNoShelterDry", {.day = false}, 0, 8, -480},
        Case{"NightProperShelter", {.day = false, .shelter = Shelter::Proper}, 0, 5, -300},
        Case{"NightGreatShelter", {.day = false, .shelter = Shelter::Great}, 0, 2, -120},
        Case{"DayNoShelterDry", {.day = true}, 0, 0, 60},
        Case{"NightCampfireNoShelter", {.day = false, .fire = 21}, 0, 0, 3000},
        Case{"NightCampfireGreatShelter",
             {.day = false, .shelter = Shelter::Great, .fire = 50},
             0,
             -6,
             3000},
        Case{"RainByDayProperShelter",
             {.day = true, .shelter = Shelter::Proper, .raining = true},
             4,
             -3,
             -240},
        // Rain and cold both count: 8 and 8 per minute.
        Case{"RainByNightNoShelter", {.day = false, .raining = true}, 8, 8, -960},
        // Everything at once still warms: -5 rain, -6 cold, by night.
        Case{"NightGreatShelterFireRainPoncho",
             {.day = false, .shelter = Shelter::Great, .fire = 30, .raining = true, .poncho = true},
             -5,
             -6,
             3000},
        // Rain damage alone stops the gain, though the cold figure is 0.
        Case{"RainByDayNoShelterNoPoncho", {.day = true, .raining = true}, 8, 0, -480},
        Case{
            "PonchoTakesOneOffTheRain", {.day = true, .raining = true, .poncho = true}, 7, 0, -420},
        // A fire count of exactly 20 is no campfire.
        Case{"FireAtTwentyIsNoCampfire", {.day = false, .fire = 20}, 0, 8, -480},
        Case{"DayCampfire", {.day = true, .fire = 21}, 0, -8, 6000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BodyHeatModifier, GameOverSetsTheFlagAndTheStepsGoOn) {
    BodyHeatScene s({.day = false});
    s.scene.Bus().Raise("GameOver");
    EXPECT_TRUE(s.modifier->gameover);
    s.scene.Bus().Raise("GameTimeMinutesPassed", 1);
    // A dry night without shelter costs 8 per minute, so one minute after the end of the game
    // still takes the full 8.
    EXPECT_EQ(s.Change(), -8);
}

TEST(BodyHeatModifier, MissingReferencesAreReportedAndNothingBreaks) {
    TestSupport::TestScene scene;
    auto* bodyheat = MakeCounter(scene, "BodyHeat", {.count = 100});
    bodyheat->Object().AddComponent<BodyHeatModifier>();
    scene.Start();
    // Whole vectors are compared, so the modifier must report each missing reference once, in this
    // order, and log no other error.
    std::vector<std::string> expected;
    for (const char* key : {"gametime", "rain", "fire", "clothingHandler", "shelterLevel"}) {
        expected.push_back(std::string("BodyHeatModifier is missing its setting \"") + key + "\"");
    }
    EXPECT_EQ(scene.Errors(), expected);
    // With references missing the modifier must not listen at all, so a passing minute cannot
    // reach them.
    EXPECT_FALSE(scene.Bus().HasListeners("GameTimeMinutesPassed"));
    EXPECT_EQ(bodyheat->GetRemainingCount(), 100);
}

}  // namespace
