// The game's balance as the careful player finds it: a fixed-seed run over every wilderness and
// level must keep each level's share of wins in its band, and no single cause of death may take
// more than half of a level's deaths. A number of the content that tips the game (the carrying
// allowance, the passing-out maximum, a scenario's distance) fails here, naming the level and
// the figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

#include "SimOnContent.h"
#include "sim/SimPool.h"
#include "sim/SimReport.h"
#include "support/TempFolder.h"

namespace {

using TarnwickSim::SimGame;
using TarnwickSim::SimPool;
using TarnwickSim::SimReport;

struct Band {
    int difficulty;
    const char* name;
    double leastWins, mostWins;  // per cent of the level's games
};

constexpr Band BANDS[] = {
    {10, "PREPARED", 65, 80},
    {20, "SURVIVOR", 30, 45},
    {30, "EXTREME", 8, 15},
};
constexpr double MOST_OF_ONE_CAUSE = 50;  // per cent of the level's deaths

constexpr int GAMES_PER_LEVEL = 200;
constexpr std::uint32_t SEED = 1;
// The run is fixed, so its figures are exact; the margins only keep a change elsewhere that
// reorders the game's draws from tipping a figure that sits at the edge of its band. A level's
// wins may pass its band by one sampling error of this many games at the band's edge (about 3
// points), so that a change worth a few wins in a hundred (one passing out more or less, a few
// miles) still fails. A level's share of one cause rests on its few dozen deaths: it may pass
// half by twice the sampling error of a half among that many deaths (about 15 points for 45
// deaths, 9 for 130) before it counts as most of them. The report of 2000 games a level is held
// to the bands themselves.
double WinsMargin(double edge) {
    const double p = edge / 100;
    return 100 * std::sqrt(p * (1 - p) / GAMES_PER_LEVEL);
}

double CauseMargin(int deaths) {
    return deaths > 0 ? 2 * 100 * std::sqrt(0.25 / deaths) : 0;
}

struct Level {
    int games = 0;
    int wins = 0;
    std::map<std::string, int> deaths;
    int died = 0;
};

std::map<int, Level> PlayTheRun(const std::filesystem::path& work) {
    const SimGame game = TestSupport::SimGameOnContent();
    const auto plans =
        SimPool::Plan(GAMES_PER_LEVEL * static_cast<int>(std::size(BANDS)), SimGame::Scenarios(),
                      SimGame::Difficulties(), SEED, "careful");
    const int jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    SimReport report;
    for (const auto& result : SimPool::Run(game, plans, jobs, work)) {
        report.Add(result);
    }
    std::map<int, Level> levels;
    for (const auto& [kind, group] : report.Groups()) {
        Level& level = levels[kind.second];
        level.games += group.games;
        for (const auto& [how, count] : group.wins) {
            level.wins += count;
        }
        for (const auto& [cause, count] : group.deaths) {
            level.deaths[cause] += count;
            level.died += count;
        }
    }
    return levels;
}

TEST(Balance, EachLevelWinsWithinItsBandAndNoCauseTakesMostOfItsDeaths) {
    TestSupport::TempFolder work;
    const std::map<int, Level> levels = PlayTheRun(work.Path());
    for (const Band& band : BANDS) {
        const auto found = levels.find(band.difficulty);
        ASSERT_NE(found, levels.end()) << band.name << " was not played";
        const Level& level = found->second;
        ASSERT_EQ(level.games, GAMES_PER_LEVEL) << band.name;
        const double wins = 100.0 * level.wins / level.games;
        std::printf("%-9s wins %5.1f %%, %d deaths:", band.name, wins, level.died);
        for (const auto& [cause, count] : level.deaths) {
            std::printf(" %s %.0f %%", cause.c_str(), 100.0 * count / level.died);
        }
        std::printf("\n");
        EXPECT_GE(wins, band.leastWins - WinsMargin(band.leastWins))
            << band.name << " wins " << wins << " % of its games, below its band of "
            << band.leastWins << " to " << band.mostWins << " %";
        EXPECT_LE(wins, band.mostWins + WinsMargin(band.mostWins))
            << band.name << " wins " << wins << " % of its games, above its band of "
            << band.leastWins << " to " << band.mostWins << " %";
        for (const auto& [cause, count] : level.deaths) {
            const double share = 100.0 * count / level.died;
            EXPECT_LE(share, MOST_OF_ONE_CAUSE + CauseMargin(level.died))
                << band.name << ": " << cause << " takes " << share << " % of its " << level.died
                << " deaths, more than half";
        }
    }
}

}  // namespace
