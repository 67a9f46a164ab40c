// Setting up and reloading a scenario, and finding its locations, on the scene file's wilderness.
#include "world/ScenarioHandler.h"

#include <gtest/gtest.h>

#include "WorldScene.h"
#include "core/GameDifficulty.h"

namespace {

using TarnwickGame::ScenarioHandler;
using WorldTest::WorldScene;

// Takes a WorldScene through setting up, loading and searching a scenario, then reads counters,
// paths, events and logged errors to see what happened. NewGame places the survivor and draws the
// first paths before it sets the distances, while LoadScenario only makes the scenario current and
// leaves location and paths empty. Lookups go by scene object name within a scenario. The closing
// tests use the scenario's own draws, where the previous index and the great locations already
// offered decide what comes next. The id cases here sit on both sides of each end of the range.
TEST(ScenarioHandler, ValidIdsAreTheFourScenarios) {
    const std::pair<int, bool> cases[] = {
        {1000, false}, {1001, true}, {1004, true}, {1005, false}, {0, false}};
    for (const auto& [id, valid] : cases) {
        EXPECT_EQ(ScenarioHandler::IsValidScenarioId(id), valid) << id;
    }
}

// The pathA field is either the exact place expected or "normal", meaning any place other than the
// two special ones.
struct FirstPathsCase {
    int designMilesFromSafety;
    int designMilesToGreat;
    const char* pathA;
};

class NewGameFirstPaths : public ::testing::TestWithParam<FirstPathsCase> {};

// The first pair is drawn before the scenario's distances are set, so the design-time counts of
// the two distance counters decide what it offers.
TEST_P(NewGameFirstPaths, AreDrawnBeforeTheMilesAreSet) {
    WorldScene w(17);
    // These are written before NewGame, which draws the paths from them and replaces them later.
    w.Counter("Stats/Miles From Safety").remainingCount = GetParam().designMilesFromSafety;
    w.Counter("Stats/Miles To Great Location").remainingCount = GetParam().designMilesToGreat;

    w.handler->NewGame(ScenarioHandler::SCENARIO_ID_PIKELAKE);

    EXPECT_EQ(w.handler->GetCurrentScenario(), w.scenario);
    EXPECT_EQ(w.handler->GetCurrentLocationName(), "RIVERSIDE");
    // Exactly one: a second populating of the location during set-up would fail here.
    EXPECT_EQ(w.recorder.Count("CompletedPopulatingCurrentLocation"), 1);
    EXPECT_TRUE(w.ctx.ActiveScene()->Find("Camp/Snare")->ActiveSelf());
    // A normal draw may land on several places, so only the two special ones are ruled out.
    if (std::string(GetParam().pathA) == "normal") {
        EXPECT_NE(w.PathName(w.pathA), "Highway");
        EXPECT_NE(w.PathName(w.pathA), "Ranger Tower");
    } else {
        EXPECT_EQ(w.PathName(w.pathA), GetParam().pathA);
    }
    EXPECT_TRUE(w.pathA->pathInitCompleted);
    EXPECT_TRUE(w.pathB->pathInitCompleted);
    EXPECT_EQ(w.Count("Stats/Condition"), 70) << "the scenario's starting conditions apply";
    // These two hold for every row, whatever counts it began with, which shows that the scenario's
    // distances overwrite the design-time ones.
    EXPECT_EQ(w.Count("Stats/Miles From Safety"), 12) << "PREPARED walks milesToWinOnEasy";
    EXPECT_EQ(w.Count("Stats/Miles To Great Location"), 20) << "greatLocationEveryMiles";
    // The message after the check is evaluated only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(w.errors.empty()) << w.errors.front();
}

// Zero miles from safety offers the Highway, zero miles to a great location offers the Ranger
// Tower, and with both above zero neither appears.
INSTANTIATE_TEST_SUITE_P(ScenarioHandler, NewGameFirstPaths,
                         ::testing::Values(FirstPathsCase{0, 7, "Highway"},
                                           FirstPathsCase{5, 0, "Ranger Tower"},
                                           FirstPathsCase{5, 7, "normal"}));

// The lowest and highest are inclusive, and max is the counter's upper limit.
struct MilesCase {
    int level;
    int base;
    int max;
    int lowest;
    int highest;
};

class MilesFromSafety : public ::testing::TestWithParam<MilesCase> {};

TEST_P(MilesFromSafety, FollowTheDifficultyLevel) {
    int seen[2] = {1 << 30, -1};
    // A new scene for each seed gives sixty separate draws that repeat exactly from run to run.
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        WorldScene w(seed);
        w.StandAtStart();
        w.Get<TarnwickGame::GameDifficulty>("Systems/Difficulty")->currentDifficulty =
            GetParam().level;
        // All three distances get the same base, so any difference in the result comes from the
        // level and not from which field was read.
        w.scenario->milesToWinOnEasy = w.scenario->milesToWinOnTough =
            w.scenario->milesToWinOnExtreme = GetParam().base;
        w.Counter("Stats/Miles From Safety").remainingMax = GetParam().max;
        w.handler->InitMilesFromSafety();
        const int miles = w.Count("Stats/Miles From Safety");
        seen[0] = std::min(seen[0], miles);
        seen[1] = std::max(seen[1], miles);
    }
    EXPECT_GE(seen[0], GetParam().lowest);
    EXPECT_LE(seen[1], GetParam().highest);
    // Sixty draws reach both ends of a range this narrow.
    EXPECT_EQ(seen[0], GetParam().lowest);
    EXPECT_EQ(seen[1], GetParam().highest);
}

// The first level gives the base exactly and the second adds up to 14, so 10 becomes 10 to 24. In
// the third row a base of 35 is held at the counter's limit of 20. The unknown level -1 gives 5
// although the base is 10.
INSTANTIATE_TEST_SUITE_P(ScenarioHandler, MilesFromSafety,
                         ::testing::Values(MilesCase{10, 10, 999, 10, 10},
                                           MilesCase{20, 10, 999, 10, 24},
                                           MilesCase{30, 35, 20, 20, 20},
                                           MilesCase{-1, 10, 999, 5, 5}));

TEST(ScenarioHandler, FindsLocationsByNameIgnoringCaseButNotTheirGroups) {
    WorldScene w;
    w.StandAtStart();
    EXPECT_EQ(w.handler->GetLocationBySceneObjectName("pine ridge"), w.Location("Pine Ridge"));
    // Normal, Great and Locations are names of groups, so they must not be returned as places.
    EXPECT_EQ(w.handler->GetLocationBySceneObjectName("Normal"), nullptr);
    EXPECT_EQ(w.handler->GetLocationBySceneObjectName("Locations"), nullptr);
    EXPECT_TRUE(w.handler->IsValidScenarioLocation(1001, "RANGER TOWER"));
    EXPECT_FALSE(w.handler->IsValidScenarioLocation(1001, "Great"));
    // Riverside belongs to scenario 1001, so asking for it under another id fails.
    EXPECT_FALSE(w.handler->IsValidScenarioLocation(1002, "Riverside"));

    w.handler->SetCurrentLocationBySceneObjectName("cold creek");
    EXPECT_EQ(w.handler->GetCurrentLocationSceneObjectName(), "Cold Creek");
    // Caught by hand so that the message can be compared too; if nothing is thrown, ADD_FAILURE
    // marks the test as failed.
    try {
        w.handler->SetCurrentLocationBySceneObjectName("Nowhere");
        ADD_FAILURE() << "an unknown location must fail";
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "could not find location by name:Nowhere, scenario: Pike Lake");
    }
    // The failed call must leave the earlier location in place.
    EXPECT_EQ(w.handler->GetCurrentLocationSceneObjectName(), "Cold Creek");
}

TEST(ScenarioHandler, NamesWithoutAScenarioOrLocationAreDashes) {
    WorldScene w;
    EXPECT_EQ(w.handler->GetCurrentLocationName(), "---");
    EXPECT_EQ(w.handler->GetCurrentLocationSceneObjectName(), "---");
    // 1003 lies inside the valid range, yet the lookup finds no scenario for it here and answers
    // with dashes.
    EXPECT_EQ(w.handler->GetScenarioNameByScenarioId(1003), "---");
    // Loading passes the scenario on to the generator but sets no location, so the location name
    // stays as dashes while the scenario name is known.
    w.handler->LoadScenario(1001);
    EXPECT_EQ(w.handler->GetCurrentLocationName(), "---");
    EXPECT_EQ(w.handler->GetCurrentScenarioName(), "Pike Lake Cabin");
    EXPECT_EQ(w.generator->currentScenario, w.scenario);
    EXPECT_EQ(w.pathA->arriveToLocation, nullptr) << "loading draws no path";
}

TEST(ScenarioHandler, AnUnknownScenarioIsReportedAndStopsTheSetUp) {
    WorldScene w;
    // The id itself counts as valid, so the failure comes from finding no scenario behind it.
    EXPECT_THROW(w.handler->NewGame(1004), Engine::Error);
    ASSERT_FALSE(w.errors.empty());
    EXPECT_NE(w.errors.back().find("current scenario is null, something gone terribly wrong"),
              std::string::npos);
    // The set-up must stop before the location is populated, or listeners would act on a place
    // that was never set.
    EXPECT_EQ(w.recorder.Count("CompletedPopulatingCurrentLocation"), 0);
}

TEST(Scenario, TheAlternativeDrawStepsBackFromThePreviousIndex) {
    // From 1, 2 and 3 the draw steps back to Riverside, Pine Ridge and Cold Creek. Index 0 has
    // nothing before it and gives Pine Ridge, the same as 2.
    const std::pair<int, const char*> cases[] = {
        {0, "Pine Ridge"}, {1, "Riverside"}, {2, "Pine Ridge"}, {3, "Cold Creek"}};
    WorldScene w;
    for (const auto& [previous, expected] : cases) {
        // Set again before each draw, so one scene can serve all the cases.
        w.scenario->SetPreviousRandomNormalLocationIndex(previous);
        EXPECT_EQ(w.scenario->GetRandomAlternativeLocation()->Object().Name(), expected)
            << previous;
    }
}

TEST(Scenario, AGreatLocationIsOfferedAsOftenAsItsCounterSays) {
    WorldScene w;
    w.StandAtStart();
    // At zero miles a great location is due, and path A is the one that offers it.
    w.Counter("Stats/Miles To Great Location").SetRemainingCountTo(0);
    w.generator->GenerateNextPaths();
    EXPECT_EQ(w.PathName(w.pathA), "Ranger Tower");
    // Once offered, the place is found under the Offered group. It was the last one available, so
    // no great location remains.
    EXPECT_EQ(w.ctx.ActiveScene()->Find("World/Pike Lake/Offered/Ranger Tower") != nullptr, true);
    EXPECT_FALSE(w.scenario->GreatLocationsStillExist());
    EXPECT_GE(w.Count("Stats/Miles To Great Location"), 5) << "the director drew a new distance";

    // Due again, but with none left path A must get some other place.
    w.Counter("Stats/Miles To Great Location").SetRemainingCountTo(0);
    w.generator->GenerateNextPaths();
    EXPECT_NE(w.PathName(w.pathA), "Ranger Tower");
}

TEST(Scenario, NameAndObjectiveJoinUpperCasedName) {
    WorldScene w;
    w.scenario->scenarioObjective = "Catch a fish.";
    // Only the name is put in upper case; the objective keeps its own and follows on a new line.
    EXPECT_EQ(w.scenario->GetScenarioNameAndoObjectiveText(), "PIKE LAKE CABIN\nCatch a fish.");
    EXPECT_TRUE(w.scenario->IsPikeLake());
    EXPECT_FALSE(w.scenario->IsSwamp());
}

}  // namespace
