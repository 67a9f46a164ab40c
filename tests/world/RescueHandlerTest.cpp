// The search helicopter: the days that must pass and the miles that must not, the odds of being
// seen by level, the place that is no good for a rescue, the signal fire, the two flights a place
// gets, and the scenes each flight plays.
#include "world/RescueHandler.h"
#include "world/ScenarioVictoryHandler.h"

#include <gtest/gtest.h>

#include "core/GameDifficulty.h"
#include "world/RescueExploreKit.h"

namespace {

using TarnwickGame::GameDifficulty;
using TarnwickGame::RescueHandler;

constexpr int PREPARED = GameDifficulty::DIFFICULTY_LEVEL_PREPARED;
constexpr int SURVIVOR = GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR;
constexpr int EXTREME = GameDifficulty::DIFFICULTY_LEVEL_EXTREME;

const char* const FLIES_BY = "sound/helicopter.ogg";
const char* const ARRIVES = "sound/sting_victory.ogg";

class Rescue : public ::testing::Test, public WorldTest::RescueExploreScene {
protected:
    RescueHandler* Handler() { return System<RescueHandler>("Rescue"); }
    void SetLevel(int level) { System<GameDifficulty>("Difficulty")->currentDifficulty = level; }
    // One midday check from a fresh count of flights; returns the clip the helicopter played
    // ("" when it did not come or was not heard).
    std::string Check() {
        SetStat("Helicopter Flights", 0);
        HelicopterSound()->clip = {};
        HelicopterSound()->Stop();
        s.ctx.Bus().Raise("AboutMidDayBegins");
        return HelicopterSound()->clip.path;
    }
    // Runs the cut scene's clock forward.
    void Run(double seconds) { s.runner.RunSeconds(seconds); }
    const std::string& Line() { return CutScene()->CurrentLine(); }
};

enum class Counted { Never, Sometimes, Always };

struct WaitCase {
    const char* name;
    int level;
    int day;
    int miles;
    Counted counted;
};

class DaysAndMiles : public Rescue, public ::testing::WithParamInterface<WaitCase> {};

// A flight is counted once the check gets past the days and miles; the extra days are drawn anew
// at each check, so the last days of the window pass only some of the time.
TEST_P(DaysAndMiles, DecideWhetherAFlightIsCounted) {
    const WaitCase& c = GetParam();
    SetLevel(c.level);
    SetStat("Days", c.day);
    SetStat("Miles Traveled", c.miles);
    SetStat("Signal Fire", 100);
    int counted = 0;
    constexpr int CHECKS = 200;
    for (int i = 0; i < CHECKS; ++i) {
        Check();
        counted += Stat("Helicopter Flights");
        CutScene()->CloseCutScene();
    }
    switch (c.counted) {
        case Counted::Never:
            EXPECT_EQ(counted, 0);
            break;
        case Counted::Sometimes:
            EXPECT_GT(counted, 0);
            EXPECT_LT(counted, CHECKS);
            break;
        case Counted::Always:
            EXPECT_EQ(counted, CHECKS);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DaysAndMiles,
    ::testing::Values(WaitCase{"PreparedDay19", PREPARED, 19, 0, Counted::Never},
                      WaitCase{"PreparedDay20", PREPARED, 20, 0, Counted::Sometimes},
                      WaitCase{"PreparedDay21", PREPARED, 21, 0, Counted::Always},
                      WaitCase{"SurvivorDay24", SURVIVOR, 24, 0, Counted::Sometimes},
                      WaitCase{"SurvivorDay25", SURVIVOR, 25, 0, Counted::Always},
                      WaitCase{"ExtremeDay29", EXTREME, 29, 0, Counted::Sometimes},
                      WaitCase{"ExtremeDay30", EXTREME, 30, 0, Counted::Always},
                      // An unknown level adds no days at all.
                      WaitCase{"UnsetLevelDay20", -1, 20, 0, Counted::Always},
                      WaitCase{"WalkedTwentyMiles", PREPARED, 30, 20, Counted::Always},
                      WaitCase{"WalkedTwentyOneMiles", PREPARED, 30, 21, Counted::Never}),
    [](const auto& info) { return std::string(info.param.name); });

struct OddsCase {
    const char* name;
    int level;
    int foundBelow;
};

class FoundOdds : public Rescue, public ::testing::WithParamInterface<OddsCase> {};

// Replayed from the seed: the days draw, then whether the helicopter comes (below 50 of 100),
// then whether it sees the signal (below the level's figure).
TEST_P(FoundOdds, FollowTheLevelWhenTheSignalBurns) {
    const OddsCase& c = GetParam();
    SetLevel(c.level);
    SetStat("Days", 40);
    SetStat("Signal Fire", 100);
    Engine::Random replay(7);
    const int extraDays = c.level == PREPARED ? 2 : c.level == SURVIVOR ? 6 : 11;
    int came = 0;
    int found = 0;
    for (int i = 0; i < 600; ++i) {
        replay.Range(0, extraDays);
        const bool comes = replay.Range(0, 100) < RescueHandler::HELICOPTER_COMES_BELOW;
        const bool seen = comes && replay.Range(0, 100) < c.foundBelow;
        const std::string clip = Check();
        ASSERT_EQ(clip, comes ? (seen ? ARRIVES : FLIES_BY) : "") << "check " << i;
        came += comes ? 1 : 0;
        found += seen ? 1 : 0;
        CutScene()->CloseCutScene();
    }
    EXPECT_NEAR(came / 600.0, 0.5, 0.06);
    EXPECT_NEAR(static_cast<double>(found) / came, c.foundBelow / 100.0, 0.08);
}

INSTANTIATE_TEST_SUITE_P(Table, FoundOdds,
                         ::testing::Values(OddsCase{"Prepared", PREPARED, 100},
                                           OddsCase{"Survivor", SURVIVOR, 33},
                                           OddsCase{"Extreme", EXTREME, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rescue, WithoutASignalFireNobodyIsEverFoundAndTheSceneSaysWhy) {
    SetLevel(PREPARED);
    Handler()->maxRescueAttemptsPerLocation = 1000;
    int flybys = 0;
    for (int i = 0; i < 100; ++i) {
        const std::string clip = Check();
        ASSERT_NE(clip, ARRIVES);
        flybys += clip == FLIES_BY ? 1 : 0;
        CutScene()->CloseCutScene();
    }
    EXPECT_GT(flybys, 0);
    // One more that comes, watched to its end.
    while (Check() != FLIES_BY) {
    }
    Run(8.1);
    EXPECT_EQ(Line(), "他们没有看到我。。。适当的救援信号将是重要的。MAYBE THEY COME BACK. ");
    EXPECT_FALSE(CutScene()->IsContinueButtonShown());
    Run(0.5);
    EXPECT_TRUE(CutScene()->IsContinueButtonShown());
    EXPECT_EQ(recorder.Count("EventSurvivedGameByHelicopterRescue"), 0);
}

TEST_F(Rescue, ABadPlaceIsToldOnceAndItsLaterFlightsPassUnseenButCounted) {
    SetLevel(PREPARED);
    SetStat("Signal Fire", 100);
    StandAt("Thicket");
    Handler()->maxRescueAttemptsPerLocation = 1000;
    while (Check() != FLIES_BY) {
    }
    Run(8.1);
    EXPECT_EQ(Line(), "他们没有看到我。。。这个地区不是个好地方。我需要搬到另一个地方救援。");
    CutScene()->CloseCutScene();
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(Check(), "");
        ASSERT_EQ(Stat("Helicopter Flights"), 1);
        ASSERT_FALSE(CutScene()->IsShowingCutscene());
    }
}

TEST_F(Rescue, APlaceGetsTwoFlightsAndTheLastSaysTheyWillNotBeBack) {
    SetLevel(EXTREME);
    SetStat("Days", 60);
    SetStat("Signal Fire", 100);
    // Until a first flight comes and misses, then one more check at that count.
    int flights = 0;
    std::string clip;
    for (int i = 0; i < 500 && !(flights == 1 && clip == FLIES_BY); ++i) {
        clip = Check();
        flights = Stat("Helicopter Flights");
        CutScene()->CloseCutScene();
    }
    ASSERT_EQ(clip, FLIES_BY);
    // The second flight: driven by hand from a count of one until it comes and misses.
    for (int i = 0; i < 500; ++i) {
        SetStat("Helicopter Flights", 1);
        HelicopterSound()->clip = {};
        Handler()->CheckForRescue();
        if (HelicopterSound()->clip.path == FLIES_BY) {
            break;
        }
        CutScene()->CloseCutScene();
    }
    ASSERT_EQ(HelicopterSound()->clip.path, FLIES_BY);
    Run(8.1);
    EXPECT_EQ(Line(),
              "他们没有看到我。。。即使火在燃烧。。。他们没有看到我。 I DON'T THINK THEY ARE "
              "COMING BACK TO THIS AREA. ");
    CutScene()->CloseCutScene();
    // Two flights done: the checks here no longer count or show anything.
    for (int i = 0; i < 50; ++i) {
        HelicopterSound()->clip = {};
        Handler()->CheckForRescue();
        ASSERT_EQ(Stat("Helicopter Flights"), 2);
        ASSERT_EQ(HelicopterSound()->clip.path, "");
    }
}

TEST_F(Rescue, TheSuccessSceneAnnouncesTheVictoryAfterEightSecondsAndClosesItself) {
    SetLevel(PREPARED);
    SetStat("Signal Fire", 100);
    while (Check() != ARRIVES) {
        CutScene()->CloseCutScene();
    }
    EXPECT_TRUE(HelicopterSound()->loop);
    Run(1.1);
    EXPECT_EQ(Line(), "嘿，那是一架直升机！嘿！！我在这里！！!");
    Run(4);
    EXPECT_EQ(Line(), "");
    Run(2.7);
    EXPECT_EQ(recorder.Count("EventSurvivedGameByHelicopterRescue"), 0);
    Run(0.3);
    EXPECT_EQ(Line(), "嘿！他们发现了我！！");
    EXPECT_EQ(recorder.Count("EventSurvivedGameByHelicopterRescue"), 1);
    Run(5.1);
    EXPECT_FALSE(CutScene()->IsShowingCutscene());
    EXPECT_FALSE(CutScene()->IsContinueButtonShown());
    EXPECT_EQ(recorder.Count("EventSurvivedGameByHelicopterRescue"), 1);
    // The test scene has no sound folder, so the clips themselves cannot play.
    for (const std::string& error : s.errors) {
        EXPECT_NE(error.find("cannot be played"), std::string::npos) << error;
    }
}

TEST_F(Rescue, TheClosingSceneSaysGoodbyeAndClosesAfterThreeSeconds) {
    System<TarnwickGame::ScenarioVictoryHandler>("Victory")->PlayCutScene();
    Run(1.05);
    EXPECT_EQ(Line(), "露营 .");
    Run(1);
    EXPECT_EQ(Line(), "好吧。。。该回家了。");
    EXPECT_TRUE(CutScene()->IsShowingCutscene());
    Run(1);
    EXPECT_FALSE(CutScene()->IsShowingCutscene());
}

}  // namespace
