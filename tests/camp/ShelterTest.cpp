// The shelter built hour by hour (the gain by light and energy, the verdict by level), the shelter
// a place offers, the wreck that needs no building, and the rain catcher made from a trash bag.
#include <gtest/gtest.h>

#include <climits>

#include "camp/RaincatcherBuilder.h"
#include "camp/ShelterBuilder.h"
#include "camp/ShelterHandler.h"
#include "camp/ShelterSceneKit.h"
#include "camp/SuperiorShelter.h"
#include "engine/Error.h"
#include "world/MoveToLocationHandler.h"
#include "world/ScenarioLocation.h"

namespace {

using namespace ShelterTest;

// One row of the gain table: the conditions set before building, the lowest and highest gain
// expected, both ends included, and the opening words of the result text.
struct GainCase {
    const char* name;
    int daylight;
    bool light;
    int energy;
    int least;
    int most;
    const char* textStart;
};

class ShelterGain : public ::testing::TestWithParam<GainCase>, public ShelterScene {};

TEST_P(ShelterGain, StaysInItsBoundsAndReachesBothEnds) {
    const GainCase& c = GetParam();
    SetStat("Daylight", c.daylight);
    s.SetCount("Gear/Items/Flashlight", c.light ? 1 : 0);
    SetStat("Energy", c.energy);
    int least = INT_MAX;
    int most = INT_MIN;
    // The gain varies from round to round, so many rounds are needed to meet both ends. By day the
    // range 30 to 79 holds 50 values; if they are equally likely, a given end is missed in 400
    // rounds with a chance of about 0.0003.
    for (int i = 0; i < 400; ++i) {
        // Starting from zero makes the level after the build equal to the gain, and keeps the
        // maximum level from cutting it.
        SetStat("Shelter Level", 0);
        recorder.Clear();
        Builder()->Build();
        const int gain = Stat("Shelter Level");
        least = std::min(least, gain);
        most = std::max(most, gain);
        ASSERT_EQ(MinutesSpent(), ShelterBuilder::BUILDING_MINUTES);
        ASSERT_EQ(recorder.Count("StartedBuildingShelterComponent"), 1);
        // Searching backwards from position 0 can match just at the very start, which makes this a
        // prefix check.
        ASSERT_EQ(Result().rfind(c.textStart, 0), 0u) << Result();
        CloseScreens();
    }
    // Equality at both ends also catches a range that has become too narrow.
    EXPECT_EQ(least, c.least);
    EXPECT_EQ(most, c.most);
}

// The tired rows are the rested ones halved and rounded down: 30 to 79 becomes 15 to 39, 10 to 25
// becomes 5 to 12, and 7 to 19 becomes 3 to 9.
INSTANTIATE_TEST_SUITE_P(
    Table, ShelterGain,
    ::testing::Values(
        GainCase{"Day", DAY, false, RESTED, 30, 79, "我的庇护所"},
        // A light is no help by day.
        GainCase{"DayWithLight", DAY, true, RESTED, 30, 79, "我的庇护所"},
        GainCase{"NightWithLight", NIGHT, true, RESTED, 10, 25,
                 "在这种黑暗中工作很慢手电筒 有点帮助. "},
        GainCase{"NightInTheDark", NIGHT, false, RESTED, 7, 19, "在这种黑暗中工作很慢我的"},
        GainCase{"DayTired", DAY, false, TIRED, 15, 39, "缺乏精力使我放慢了速度. 我的"},
        GainCase{"NightWithLightTired", NIGHT, true, TIRED, 5, 12,
                 "缺乏精力使我放慢了速度. 在这种"},
        GainCase{"NightInTheDarkTired", NIGHT, false, TIRED, 3, 9,
                 "缺乏精力使我放慢了速度. 在这种"}),
    [](const auto& info) { return std::string(info.param.name); });

class Shelter : public ::testing::Test, public ShelterScene {};

TEST_F(Shelter, TheVerdictFollowsTheNewLevelAndShowsOneLess) {
    struct Case {
        int from, gain;
        int level;
        const char* verdict;
        int achievements;
    };
    // The rows sit on the edges of the verdicts: 49 and 50, then 99 plus 1 for 100, and 120 plus
    // 30, which is cut to 125. The percentage in the text is the level minus one, so level 1 reads
    // as 0 %.
    const Case cases[] = {
        {0, 1, 1, "我的庇护所很差，还不能防雨. (现在的庇护所质量 0 %)", 0},
        {40, 9, 49, "我的庇护所很差，还不能防雨. (现在的庇护所质量 48 %)", 0},
        {40, 10, 50, "我的庇护所很不错，可以给我一些防雨的保护. (现在的庇护所质量 49 %)", 0},
        {99, 1, 100, "我的庇护所很棒。它会保护我免受雨淋. (现在的庇护所质量 99 %)", 1},
        // Every hour that ends in the rain-proof band unlocks it again.
        {100, 10, 110, "我的庇护所很棒。它会保护我免受雨淋. (现在的庇护所质量 109 %)", 1},
        // The level stops at its maximum, where nothing more can be done.
        {120, 30, 125, "我的庇护所太棒了。。。太棒了。我不能再提高了.(现在的庇护所质量 124 %)", 0},
    };
    for (const Case& c : cases) {
        SetStat("Shelter Level", c.from);
        // Equal bounds leave a single possible gain, so each row lands on an exact level.
        Builder()->defaultMinimumProgress = c.gain;
        Builder()->defaultMaximumProgress = c.gain;
        recorder.Clear();
        Builder()->Build();
        EXPECT_EQ(Stat("Shelter Level"), c.level);
        EXPECT_EQ(Result(), c.verdict);
        EXPECT_EQ(recorder.Count("UnlockAchievementRaincover"), c.achievements) << c.level;
        EXPECT_EQ(Title(), "搭建庇护所");
        CloseScreens();
    }
}

TEST_F(Shelter, WorkAtNightSaysSoInTheTitle) {
    SetStat("Daylight", NIGHT);
    Builder()->Build();
    EXPECT_EQ(Title(), "搭建庇护所 在黑暗中");
}

TEST_F(Shelter, EachPlaceOffersOneKindOfShelter) {
    struct Case {
        const char* place;
        bool leanTo, platform, wreck;
    };
    const Case cases[] = {
        {"Forest", true, false, false},
        {"Marsh", false, true, false},
        // A wreck to crawl into leaves nothing to build, whatever else the place allows.
        {"Wreck", false, false, true},
        {"Bare Rock", false, false, false},
    };
    auto* travel = s.Get<TarnwickGame::MoveToLocationHandler>("Systems/Travel");
    auto* handler = s.Get<TarnwickGame::ShelterHandler>("Systems/Shelter");
    for (const Case& c : cases) {
        // The place is set directly instead of being travelled to, so the options are generated by
        // hand after each change. One scene serves all rows, so a row also shows that the previous
        // place's shelter is hidden again.
        travel->currentLocation =
            s.Get<TarnwickGame::ScenarioLocation>(std::string("World/") + c.place);
        handler->GenerateLocationShelterOptions();
        EXPECT_EQ(s.Shown("Screen/Lean-to"), c.leanTo) << c.place;
        EXPECT_EQ(s.Shown("Art/Lean-to"), c.leanTo) << c.place;
        EXPECT_EQ(s.Shown("Screen/Platform"), c.platform) << c.place;
        EXPECT_EQ(s.Shown("Art/Platform"), c.platform) << c.place;
        EXPECT_EQ(s.Shown("Art/Wreck"), c.wreck) << c.place;
    }
}

TEST_F(Shelter, NoPlaceNoOptions) {
    auto* handler = s.Get<TarnwickGame::ShelterHandler>("Systems/Shelter");
    try {
        handler->GenerateLocationShelterOptions();
        // FAIL leaves the test at once, so the checks after the block run just when the expected
        // error was thrown.
        FAIL() << "no error without a current location";
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "location handler has no current location. cannot generate shelter");
    }
    // A level of 0 means no shelter and 1 is already one, although the verdict text shows that as
    // 0 %.
    EXPECT_FALSE(handler->HasShelter());
    SetStat("Shelter Level", 1);
    EXPECT_TRUE(handler->HasShelter());
}

TEST_F(Shelter, TheWreckWarmsEveryFrameAndHoldsTheQualityWhileHeld) {
    SetStat("Shelter Level", 10);
    s.runner.RunFrame();
    EXPECT_EQ(Stat("Body Heat"), 5000);  // not held: nothing happens
    EXPECT_EQ(Stat("Shelter Level"), 10);
    // Three frames add one unit of heat each, from 5000 to 5003, while the quality is raised from
    // 10 to 100.
    SetStat("Wreck", 1);
    for (int i = 0; i < 3; ++i) {
        s.runner.RunFrame();
    }
    EXPECT_EQ(Stat("Body Heat"), 5003);
    EXPECT_EQ(Stat("Shelter Level"), 100);
    s.Get<TarnwickGame::SuperiorShelter>("Gear/Stats/Wreck")->increaseBodyHeat = false;
    s.runner.RunFrame();
    EXPECT_EQ(Stat("Body Heat"), 5003);
}

TEST_F(Shelter, ARainCatcherTakesATrashBag) {
    auto* builder = s.Get<TarnwickGame::RaincatcherBuilder>("Systems/Rain Catcher");
    builder->BuildRaincatcher();
    EXPECT_EQ(Notice(), "没有垃圾袋就不能造一个集雨器");
    EXPECT_EQ(Stat("Rain Catcher"), 0);
    EXPECT_EQ(MinutesSpent(), 0);
    EXPECT_EQ(recorder.Count("StartedBuildingShelterComponent"), 0);
    CloseScreens();

    s.SetCount("Gear/Items/Trash Bag", 2);
    // The record is not cleared after the refusal or between rounds, so the totals below cover the
    // whole test: two builds of 60 minutes, and nothing from the refused attempt.
    for (int i = 0; i < 2; ++i) {
        builder->BuildRaincatcher();
        EXPECT_EQ(Title(), "建造雨水捕捉器");
        EXPECT_EQ(Result(), "雨水捕捉器完成");
        CloseScreens();
    }
    EXPECT_EQ(Stat("Rain Catcher"), 2);
    EXPECT_EQ(s.Count("Gear/Items/Trash Bag"), 0);
    EXPECT_EQ(MinutesSpent(), 120);
    EXPECT_EQ(recorder.Count("StartedBuildingShelterComponent"), 2);
}

}  // namespace
