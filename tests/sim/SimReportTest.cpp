// The simulator's report: outcomes counted per wilderness and level, spreads of days and miles,
// and logged lines grouped by message with the seed of the first game that logged them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sim/SimReport.h"

namespace {

using Engine::LogLevel;
using TarnwickSim::SimGameResult;
using TarnwickSim::SimReport;

// Builds a result by hand, so no game has to be played. Fields without a parameter, such as the
// actions, keep their defaults until a test sets them.
SimGameResult Game(int scenario, int difficulty, std::uint32_t seed, std::string outcome,
                   std::string kind, int days, int miles,
                   std::vector<TarnwickSim::SimLogged> logged = {}) {
    SimGameResult r;
    r.plan.scenario = scenario;
    r.plan.difficulty = difficulty;
    r.plan.seed = seed;
    r.outcome = std::move(outcome);
    r.kind = std::move(kind);
    r.days = days;
    r.miles = miles;
    r.logged = std::move(logged);
    return r;
}

TEST(SimReport, CountsOutcomesPerScenarioAndLevel) {
    SimReport report;
    report.Add(Game(1001, 10, 1, "won", "rescued", 3, 20));
    report.Add(Game(1001, 10, 2, "died", "cold", 1, 4));
    report.Add(Game(1001, 10, 3, "died", "cold", 2, 9));
    report.Add(Game(1001, 10, 4, "unfinished", "", 9, 12));
    report.Add(Game(1003, 30, 5, "died", "thirst", 2, 7));
    // Groups are keyed by scenario and difficulty together: four games share 1001 and 10, the
    // fifth stands alone under 1003 and 30.
    ASSERT_EQ(report.Groups().size(), 2u);
    const auto& lake = report.Groups().at({1001, 10});
    EXPECT_EQ(lake.games, 4);
    EXPECT_EQ(lake.wins.at("rescued"), 1);
    EXPECT_EQ(lake.deaths.at("cold"), 2);
    EXPECT_EQ(lake.unfinished, 1);
    EXPECT_EQ(report.Groups().at({1003, 30}).deaths.at("thirst"), 1);
    // The total runs across the groups: 4 + 1.
    EXPECT_EQ(report.Games(), 5);
}

TEST(SimReport, SpreadIsTakenFromTheSortedValues) {
    struct Case {
        std::vector<int> values;
        int median, p10, p90, min, max;
    };
    // No values give zeros, and a single value fills every field. The longer inputs are out of
    // order so that a missing sort would show: sorted, 0 to 10 each sit at their own index, so p10
    // is 1 and p90 is 9, while the list as given would swap them.
    const Case cases[] = {
        {{}, 0, 0, 0, 0, 0},
        {{7}, 7, 7, 7, 7, 7},
        {{9, 1, 5}, 5, 1, 9, 1, 9},
        {{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 5, 1, 9, 0, 10},
    };
    for (const Case& c : cases) {
        const auto s = SimReport::Spread::Of(c.values);
        EXPECT_EQ(s.median, c.median);
        EXPECT_EQ(s.p10, c.p10);
        EXPECT_EQ(s.p90, c.p90);
        EXPECT_EQ(s.min, c.min);
        EXPECT_EQ(s.max, c.max);
    }
}

TEST(SimReport, LoggedLinesAreGroupedWithTheFirstSeedAndCountedOncePerGame) {
    SimReport report;
    const TarnwickSim::SimLogged broken{LogLevel::Error, "Systems/Clock: no listener"};
    const TarnwickSim::SimLogged old{LogLevel::Warning, "old preferences"};
    // The repeated line checks that a message counts once per game: together with seed 13's game
    // it reaches 2 games, not 3.
    report.Add(Game(1002, 20, 11, "won", "rescued", 1, 1, {broken, broken, old}));
    report.Add(Game(1004, 30, 12, "won", "rescued", 1, 1, {old}));
    report.Add(Game(1004, 30, 13, "won", "rescued", 1, 1, {broken}));
    ASSERT_EQ(report.Problems().size(), 2u);
    const auto& first = report.Problems()[0];
    EXPECT_EQ(first.message, broken.message);
    EXPECT_EQ(first.games, 2);
    // Seed 13 logs the same message later, but the seed and scenario stay those of the first game
    // that logged it.
    EXPECT_EQ(first.firstSeed, 11u);
    EXPECT_EQ(first.scenario, 1002);
    EXPECT_EQ(report.Problems()[1].games, 2);
    // Errors and warnings count distinct problems, not lines or games: the error was logged three
    // times in two games and still gives 1.
    EXPECT_EQ(report.Errors(), 1);
    EXPECT_EQ(report.Warnings(), 1);
    // The same message at another level is another problem.
    report.Add(Game(1001, 10, 14, "won", "rescued", 1, 1, {{LogLevel::Warning, broken.message}}));
    EXPECT_EQ(report.Errors(), 1);
    // The old preferences warning plus the clock message, now also logged as a warning.
    EXPECT_EQ(report.Warnings(), 2);
}

TEST(SimReport, JsonCarriesEveryGroupAndProblem) {
    SimReport report;
    report.Add(Game(1001, 20, 5, "died", "venom", 4, 30, {{LogLevel::Error, "boom"}}));
    report.Add(Game(1001, 20, 6, "won", "rescued", 6, 40));
    // Two games over 2.0 seconds give the rate of 1.0 checked below. The last argument is the
    // run's own seed, 99, separate from the 5 kept with the logged message.
    const auto json = nlohmann::json::parse(report.Json(2.0, 3, "careful", 99));
    EXPECT_EQ(json["games"], 2);
    EXPECT_EQ(json["seed"], 99);
    EXPECT_EQ(json["gamesPerSecond"], 1.0);
    ASSERT_EQ(json["groups"].size(), 1u);
    const auto& g = json["groups"][0];
    EXPECT_EQ(g["scenarioName"], "Lake");
    EXPECT_EQ(g["difficultyName"], "SURVIVOR");
    EXPECT_EQ(g["deaths"]["venom"], 1);
    EXPECT_EQ(g["wins"]["rescued"], 1);
    EXPECT_EQ(g["days"]["max"], 6);
    ASSERT_EQ(json["logged"].size(), 1u);
    EXPECT_EQ(json["logged"][0]["firstSeed"], 5);
    EXPECT_EQ(json["logged"][0]["level"], Engine::Log::LevelName(LogLevel::Error));
    const std::string text = report.Text(2.0, 3);
    EXPECT_NE(text.find("boom"), std::string::npos);
    EXPECT_NE(text.find("seed 5"), std::string::npos);
}

}  // namespace

namespace {

// Each action's uses are summed over a group's games and printed per game.
TEST(SimReport, CountsTheActionsUsedPerGame) {
    SimReport report;
    SimGameResult a = Game(1001, 20, 1, "won", "safety", 3, 20);
    a.actions = {{"gather wood", 3}, {"light fire", 1}};
    SimGameResult b = Game(1001, 20, 2, "died", "cold", 2, 9);
    b.actions = {{"gather wood", 2}};
    report.Add(a);
    report.Add(b);
    const auto& group = report.Groups().at({1001, 20});
    EXPECT_EQ(group.actions.at("gather wood"), 5);
    EXPECT_EQ(group.actions.at("light fire"), 1);
    // Uses are divided by the group's 2 games, including one that never used the action: 5 / 2 is
    // 2.5, and 1 / 2 is 0.5.
    EXPECT_NE(report.Text(1, 1).find("gather wood 2.5, light fire 0.5"), std::string::npos)
        << report.Text(1, 1);
    const auto json = nlohmann::json::parse(report.Json(1, 1, "careful", 1));
    // The JSON keeps the sum, while the text prints the average.
    EXPECT_EQ(json["groups"][0]["actions"]["gather wood"], 5);
}

}  // namespace
