// The reckless player on the game's own scenes: it walks, and does only what a bar forces on it
// (drinking, eating, a fire when freezing, the night's sleep), never the camp's longer work, and
// still brings every game to an end.
#include <gtest/gtest.h>

#include <set>

#include "SimOnContent.h"
#include "sim/SimPool.h"
#include "support/TempFolder.h"

namespace {

using TarnwickSim::SimGame;
using TarnwickSim::SimPool;

TEST(RecklessStrategy, WalksEveryGameToAnEndDoingOnlyWhatTheBarsForce) {
    TestSupport::TempFolder work;
    const SimGame game = TestSupport::SimGameOnContent();
    const std::set<std::string> forced{"travel",      "drink",       "eat",        "take apart",
                                       "fetch water", "gather wood", "light fire", "shave wood",
                                       "feed fire",   "sleep"};
    int walks = 0;
    for (const auto& result : SimPool::Run(
             game, SimPool::Plan(12, SimGame::Scenarios(), SimGame::Difficulties(), 3, "reckless"),
             3, work.Path())) {
        SCOPED_TRACE("seed " + std::to_string(result.plan.seed));
        EXPECT_NE(result.outcome, "unfinished");
        for (const auto& line : result.logged) {
            EXPECT_EQ(line.message.find("the simulated player"), std::string::npos) << line.message;
        }
        for (const auto& [action, uses] : result.actions) {
            EXPECT_TRUE(forced.contains(action)) << action << " " << uses;
        }
        walks += result.actions.contains("travel") ? result.actions.at("travel") : 0;
    }
    EXPECT_GT(walks, 12 * 3);
}

}  // namespace
