// A run's seed replays it: the same seed gives the same games, record for record, and the same
// report, whatever order the games finished in; another seed gives other games. The charts' hour
// by hour stats come with the games only when asked for.
#include <gtest/gtest.h>

#include "SimOnContent.h"
#include "sim/SimPool.h"
#include "sim/SimReport.h"
#include "support/TempFolder.h"

namespace {

using TarnwickSim::SimGame;
using TarnwickSim::SimGameResult;
using TarnwickSim::SimPool;
using TarnwickSim::SimReport;

struct Played {
    std::vector<SimGameResult> games;
    std::string report;
};

Played Play(const SimGame& game, const std::string& strategy, std::uint32_t seed, int jobs,
            const std::filesystem::path& work) {
    Played run;
    run.games = SimPool::Run(game, SimPool::Plan(8, SimGame::Scenarios(), {10, 30}, seed, strategy),
                             jobs, work);
    SimReport report;
    for (const auto& result : run.games) {
        report.Add(result);
    }
    // No time in it: the report's own figures are what must replay.
    run.report = report.Text(0, 1);
    return run;
}

void ExpectSameGames(const std::vector<SimGameResult>& a, const std::vector<SimGameResult>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("game " + std::to_string(i));
        EXPECT_EQ(a[i].plan.seed, b[i].plan.seed);
        EXPECT_EQ(a[i].outcome, b[i].outcome);
        EXPECT_EQ(a[i].kind, b[i].kind);
        EXPECT_EQ(a[i].days, b[i].days);
        EXPECT_EQ(a[i].miles, b[i].miles);
        EXPECT_EQ(a[i].moves, b[i].moves);
        EXPECT_EQ(a[i].virtualSeconds, b[i].virtualSeconds);
        EXPECT_EQ(a[i].actions, b[i].actions);
        EXPECT_EQ(a[i].tallies, b[i].tallies);
        EXPECT_EQ(a[i].vitals, b[i].vitals);
        ASSERT_EQ(a[i].logged.size(), b[i].logged.size());
        for (std::size_t l = 0; l < a[i].logged.size(); ++l) {
            EXPECT_EQ(a[i].logged[l].message, b[i].logged[l].message);
        }
    }
}

TEST(SimReplay, TheSameSeedReplaysTheSameGamesAndReportAndAnotherSeedDoesNot) {
    TestSupport::TempFolder work;
    SimGame game = TestSupport::SimGameOnContent();
    game.SetKeepVitals(true);
    for (const char* strategy : {"careful", "reckless"}) {
        SCOPED_TRACE(strategy);
        // One job against three: the games finish in another order and land in the same places.
        const Played first = Play(game, strategy, 11, 1, work.Path() / "a");
        const Played again = Play(game, strategy, 11, 3, work.Path() / "b");
        ExpectSameGames(first.games, again.games);
        EXPECT_EQ(first.report, again.report);
        const Played other = Play(game, strategy, 12, 3, work.Path() / "c");
        EXPECT_NE(first.report, other.report);
        int differ = 0;
        for (std::size_t i = 0; i < first.games.size(); ++i) {
            differ += first.games[i].moves != other.games[i].moves ||
                      first.games[i].virtualSeconds != other.games[i].virtualSeconds;
        }
        EXPECT_GT(differ, 0);
    }
}

TEST(SimReplay, HourlyStatsAreReadFromTheTimelineOnlyWhenAskedFor) {
    TestSupport::TempFolder work;
    SimGame game = TestSupport::SimGameOnContent();
    TarnwickSim::SimGamePlan plan;
    plan.scenario = 1002;
    plan.difficulty = 20;
    plan.seed = 4;
    EXPECT_TRUE(game.Play(plan, work.Path() / "g").vitals.empty());
    game.SetKeepVitals(true);
    const SimGameResult kept = game.Play(plan, work.Path() / "g");
    ASSERT_GT(kept.vitals.size(), 24u) << "a game of days has hours";
    for (std::size_t i = 1; i < kept.vitals.size(); ++i) {
        EXPECT_GT(kept.vitals[i].hour, kept.vitals[i - 1].hour);
    }
    // The last hour is the end of the game, within the days it survived.
    EXPECT_EQ(kept.vitals.back().hour / 24, kept.days);
    for (const auto& hour : kept.vitals) {
        for (std::uint8_t stat : hour.stats) {
            EXPECT_LE(stat, 100);
        }
    }
}

}  // namespace
