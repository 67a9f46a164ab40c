// Whole games of the game's own scenes played through their buttons: the menu's choices reach the
// game, a game replays from its seed, and the pool gives the same games whatever the jobs.
#include <gtest/gtest.h>

#include <set>

#include "SimOnContent.h"
#include "app/AppOptions.h"
#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "outcomes/Timeline.h"
#include "sim/SimPool.h"
#include "sim/SimScreen.h"
#include "support/TempFolder.h"

namespace {

using TarnwickSim::SimGame;
using TarnwickSim::SimGamePlan;
using TarnwickSim::SimGameResult;
using TarnwickSim::SimPool;

SimGame GameOnContent() {
    return TestSupport::SimGameOnContent();
}

bool SameGame(const SimGameResult& a, const SimGameResult& b) {
    return a.outcome == b.outcome && a.kind == b.kind && a.days == b.days && a.miles == b.miles &&
           a.moves == b.moves && a.logged.size() == b.logged.size();
}

TEST(SimPool, PlanSpreadsGamesOverEveryScenarioAndLevelWithTheirOwnSeeds) {
    const auto plan = SimPool::Plan(13, SimGame::Scenarios(), SimGame::Difficulties(), 1, "random");
    ASSERT_EQ(plan.size(), 13u);
    std::set<std::pair<int, int>> kinds;
    std::set<std::uint32_t> seeds;
    for (std::size_t i = 0; i < 12; ++i) {
        kinds.insert({plan[i].scenario, plan[i].difficulty});
        seeds.insert(plan[i].seed);
        EXPECT_EQ(plan[i].strategy, "random");
    }
    EXPECT_EQ(kinds.size(), 12u);
    EXPECT_EQ(seeds.size(), 12u);
    EXPECT_EQ(plan[12].scenario, plan[0].scenario);
    // Game i of a run is the same game in a longer run, and another seed plays other games.
    const auto longer =
        SimPool::Plan(20, SimGame::Scenarios(), SimGame::Difficulties(), 1, "random");
    EXPECT_EQ(longer[12].seed, plan[12].seed);
    EXPECT_NE(SimPool::Plan(1, {1002}, {30}, 2, "careful")[0].seed, plan[0].seed);
}

TEST(SimGame, EveryStrategyPlaysTheChosenWildernessToAnEndThatReplaysFromTheSeed) {
    TestSupport::TempFolder work;
    const SimGame game = GameOnContent();
    for (const char* strategy : {"careful", "reckless", "random"}) {
        SimGamePlan plan;
        plan.scenario = 1003;
        plan.difficulty = 30;
        plan.seed = 77;
        plan.strategy = strategy;
        const SimGameResult first = game.Play(plan, work.Path() / "a");
        const SimGameResult again = game.Play(plan, work.Path() / "b");
        EXPECT_TRUE(SameGame(first, again)) << strategy;
        EXPECT_GT(first.moves, 0) << strategy;
        for (const auto& line : first.logged) {
            EXPECT_EQ(line.message.find("the simulated player"), std::string::npos) << line.message;
        }
        EXPECT_FALSE(std::filesystem::exists(work.Path() / "a")) << "the game's data folder stays";
    }
}

TEST(SimGame, TheCarefulPlayerWalksTheMilesToItsEnd) {
    TestSupport::TempFolder work;
    SimGamePlan plan;
    plan.scenario = 1002;
    plan.difficulty = 20;
    plan.seed = 5;
    const SimGameResult result = GameOnContent().Play(plan, work.Path() / "g");
    EXPECT_NE(result.outcome, "unfinished");
    EXPECT_GT(result.miles, 0);
}

// With the area map of the easiest level the status line counts the miles still to go, down to 0
// on arrival; the result must still report the miles walked.
TEST(SimGame, MilesWalkedAreReportedAlsoWithTheAreaMap) {
    TestSupport::TempFolder work;
    SimGamePlan plan;
    plan.scenario = 1001;
    plan.difficulty = 10;
    plan.seed = 3;
    const SimGameResult result = GameOnContent().Play(plan, work.Path() / "g");
    ASSERT_EQ(result.outcome, "won");
    // Walked out, so the victory screen's text is the one of reaching safety.
    EXPECT_EQ(result.kind, "safety");
    EXPECT_GE(result.miles, 10);
}

// Where it has a rope and the place allows a snare, the careful player sets it at dusk, stays the
// night and looks at it in the morning before it walks on.
TEST(SimGame, TheCarefulPlayerSetsTrapsAtDuskAndLooksAtThemInTheMorning) {
    TestSupport::TempFolder work;
    const SimGame game = GameOnContent();
    int set = 0;
    int checks = 0;
    for (const auto& plan : SimPool::Plan(60, {1001, 1002}, {10, 20}, 1, "careful")) {
        const SimGameResult result = game.Play(plan, work.Path() / "g");
        const auto tally = [&](const char* name) {
            const auto found = result.tallies.find(name);
            return found == result.tallies.end() ? 0 : found->second;
        };
        set += tally("traps set");
        checks += tally("trap checks");
        EXPECT_LE(tally("trap checks"), tally("traps set")) << "a look only where traps stand";
    }
    EXPECT_GT(set, 0);
    EXPECT_GT(checks, 0);
}

TEST(SimGame, AGamesTimelineIsKeptUnderItsPlanWhenAsked) {
    TestSupport::TempFolder work;
    SimGame game = GameOnContent();
    game.SetTimelineFolder(work.Path());
    SimGamePlan plan;
    plan.scenario = 1001;
    plan.difficulty = 10;
    plan.seed = 3;
    const SimGameResult result = game.Play(plan, work.Path() / "g");
    ASSERT_EQ(result.outcome, "won");
    const auto bytes = Engine::DataFolder::ReadFile(work.Path() / SimGame::TimelineFileName(plan),
                                                    TarnwickGame::Timeline::MAX_FILE_LENGTH);
    ASSERT_TRUE(bytes.has_value());
    const auto timeline = TarnwickGame::Timeline::Decode(*bytes);
    ASSERT_TRUE(timeline.has_value());
    EXPECT_EQ(timeline->ending, 100);
    EXPECT_EQ(timeline->scenarioId, 1001);
    EXPECT_EQ(timeline->LastHour() / 24, result.days) << "the days survived, counted at dawn";
}

TEST(SimGame, AnUnknownStrategyOrScenarioIsRefused) {
    TestSupport::TempFolder work;
    SimGamePlan plan;
    plan.strategy = "hasty";
    EXPECT_THROW(GameOnContent().Play(plan, work.Path()), Engine::Error);
    plan.strategy = "careful";
    plan.scenario = 1009;
    EXPECT_THROW(GameOnContent().Play(plan, work.Path()), Engine::Error);
}

TEST(SimPool, ResultsComeInTheOrderOfTheGamesWhateverTheJobs) {
    TestSupport::TempFolder work;
    const SimGame game = GameOnContent();
    const auto plan = SimPool::Plan(6, SimGame::Scenarios(), {10, 30}, 3, "random");
    int lastFinished = 0;
    const auto alone = SimPool::Run(game, plan, 1, work.Path() / "one");
    const auto shared =
        SimPool::Run(game, plan, 3, work.Path() / "three", [&](int finished, int total) {
            EXPECT_EQ(finished, lastFinished + 1);
            EXPECT_EQ(total, 6);
            lastFinished = finished;
        });
    EXPECT_EQ(lastFinished, 6);
    ASSERT_EQ(shared.size(), alone.size());
    for (std::size_t i = 0; i < alone.size(); ++i) {
        EXPECT_EQ(shared[i].plan.seed, plan[i].seed);
        EXPECT_TRUE(SameGame(alone[i], shared[i])) << i;
    }
}

// Whatever the simulator reports must not depend on whether a game's scenes were copied from
// ones built before (in another context, maybe for another game on another thread) or built
// from their files for it.
TEST(SimGame, AGameOnCopiedScenesIsTheGameOnScenesBuiltForIt) {
    TestSupport::TempFolder work;
    auto plans = SimPool::Plan(8, SimGame::Scenarios(), SimGame::Difficulties(), 11, "careful");
    const auto others = SimPool::Plan(3, {1002, 1004}, {20}, 12, "random");
    plans.insert(plans.end(), others.begin(), others.end());
    SimGame built = GameOnContent();
    built.SetPrototypes(false);
    const SimGame copied = GameOnContent();
    const auto fresh = SimPool::Run(built, plans, 1, work.Path() / "built");
    const auto copies = SimPool::Run(copied, plans, 3, work.Path() / "copied");
    ASSERT_EQ(copies.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        const SimGameResult& a = fresh[i];
        const SimGameResult& b = copies[i];
        EXPECT_TRUE(SameGame(a, b)) << i;
        EXPECT_EQ(a.virtualSeconds, b.virtualSeconds) << i;
        EXPECT_EQ(a.tallies, b.tallies) << i;
        EXPECT_EQ(a.actions, b.actions) << i;
        ASSERT_EQ(a.logged.size(), b.logged.size()) << i;
        for (std::size_t j = 0; j < a.logged.size(); ++j) {
            EXPECT_EQ(a.logged[j].message, b.logged[j].message) << i;
        }
    }
}

}  // namespace
