/*
 * Checks the name a won game gets from GameEnding::VictoryName, and the Engine::Error it throws
 * when a part of that name cannot be worded. Both tests walk a table of cases and call the
 * function directly, with no scene behind it.
 */
#include "gamestate/GameEnding.h"

#include <gtest/gtest.h>

#include "engine/Error.h"
#include "world/Scenario.h"
#include "world/ScenarioHandler.h"

namespace TarnwickGame {
namespace {

// The two swamp rows differ only in the rescued flag, so they pin that word alone: the swamp id
// with true and 30 gives Swamp, Win, Rescue, Hard. The scenario's word need not follow its
// constant, as Mountains shows.
TEST(GameEnding, TheVictoryNameIsScenarioKindAndLevel) {
    struct Case {
        int scenarioId;
        bool rescued;
        int difficulty;
        const char* name;
    };
    for (Case c :
         {Case{ScenarioHandler::SCENARIO_ID_PIKELAKE, false, 10, "PikeLakeWinTravelEasy"},
          Case{ScenarioHandler::SCENARIO_ID_CANOE_RIVER, true, 20, "CanoeRiverWinRescueNormal"},
          Case{ScenarioHandler::SCENARIO_ID_MOUNTAIN_CLIMBER, false, 30, "MountainsWinTravelHard"},
          Case{ScenarioHandler::SCENARIO_ID_SWAMP, true, 30, "SwampWinRescueHard"},
          Case{ScenarioHandler::SCENARIO_ID_SWAMP, false, 30, "SwampWinTravelHard"}}) {
        Scenario scenario;
        scenario.scenarioId = c.scenarioId;
        EXPECT_EQ(GameEnding::VictoryName(&scenario, c.rescued, c.difficulty), c.name) << c.name;
    }
}

TEST(GameEnding, AVictoryWithoutAScenarioOrLevelWordHasNoName) {
    Scenario unknown;
    unknown.scenarioId = 999;
    Scenario swamp;
    swamp.scenarioId = ScenarioHandler::SCENARIO_ID_SWAMP;
    struct Case {
        const Scenario* scenario;
        int difficulty;
        const char* error;
    };
    for (Case c : {Case{nullptr, 20, "scenario event name has not been defined"},
                   Case{&unknown, 20, "scenario event name has not been defined"},
                   Case{&swamp, 15, "unlockAchievement difficulty has not been defined"},
                   // The scenario is named before the level is looked at.
                   Case{&unknown, 15, "scenario event name has not been defined"}}) {
        try {
            GameEnding::VictoryName(c.scenario, false, c.difficulty);
            // Reached only when nothing was thrown. ADD_FAILURE does not throw, so the remaining
            // rows still run.
            ADD_FAILURE() << "no error for " << c.error;
        } catch (const Engine::Error& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
    }
}

}  // namespace
}  // namespace TarnwickGame
