// The walk and the two paths on the small wilderness of the scene file.
#include "world/MoveToLocationHandler.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "WorldScene.h"
#include "engine/Random.h"

namespace {

using TarnwickGame::MoveToLocationHandler;
using WorldTest::WorldScene;

constexpr const char* RESULT = "Overlays/ActionScreen/Action/Panel/Result/Text";

TEST(MoveToLocationHandler, AWalkMakesItsDrawsInOrderAndArrivesPopulated) {
    WorldScene w(11);
    w.StandAtStart();
    w.pathA->InitPath(w.Location("Pine Ridge"));
    w.Counter("Gear/Hardwood").SetRemainingCountTo(2);
    w.recorder.Clear();

    // A copy of the game's generator: drawing from it foretells the walk's draws without moving
    // the real one. It must be taken after the setup and just before the walk, or the two fall out
    // of step.
    Engine::Random replay = w.ctx.Rng();
    // The upper end is left out, so this gives 0 to 299. The draws below must keep the order in
    // which the walk makes them.
    const int balance = replay.Range(0, 300);
    const int hours = 5 + (replay.Range(0, 100) >= 50 ? 1 : 0);
    // Pine Ridge brings 3 miles, give or take one, so this walk gains 2 to 4.
    const int miles = std::max(1, 3 + replay.Range(-1, 2));
    // The next draw already belongs to path A, so neither losing the way nor populating Pine Ridge
    // may draw anything in between.
    const int firstPath = replay.Range(0, 3);
    ASSERT_LE(balance, 900) << "energy 900 is never below the draw";

    w.travel->MoveThroughPathA();

    // The walk takes 5 or 6 hours and each minute costs one energy: 5 hours make 300 minutes and
    // leave 600 of the 900.
    const int minutes = std::min(hours, 6) * 60;
    EXPECT_EQ(w.Count("Stats/Miles Traveled"), miles);
    // The miles walked come off both distances, which begin at 5 and 7: a walk of 3 leaves 2 and
    // 4.
    EXPECT_EQ(w.Count("Stats/Miles From Safety"), 5 - miles);
    EXPECT_EQ(w.Count("Stats/Miles To Great Location"), 7 - miles);
    EXPECT_EQ(w.Count("Stats/Energy"), 900 - minutes);
    EXPECT_EQ(w.Count("Stats/Condition"), 80);
    EXPECT_EQ(w.Label(RESULT), "我走路" + std::to_string(miles) + " 英里 我现在在 PINE RIDGE. ");
    EXPECT_EQ(w.travel->GetCurrentLocation(), w.Location("Pine Ridge"));

    // The order matters as much as the events: time passes before the new place is populated, and
    // the move is reported complete only after that.
    const std::vector<TestSupport::RecordedEvent> expected = {
        {"StartedWalking", ""},
        {"DoingGenericAction", std::to_string(minutes)},
        {"CompletedPopulatingCurrentLocation", ""},
        {"CompletedMoveToNextLocation", ""}};
    EXPECT_EQ(w.recorder.Events(), expected);

    // Pine Ridge: no dry ground, no hardwood, only the bird trap; the secondary actions hide.
    EXPECT_FALSE(w.ctx.ActiveScene()->Find("Camp/Dry Ground Button")->ActiveSelf());
    EXPECT_EQ(w.Count("Gear/Hardwood"), 0);
    EXPECT_FALSE(w.ctx.ActiveScene()->Find("Camp/Snare")->ActiveSelf());
    EXPECT_FALSE(w.ctx.ActiveScene()->Find("Camp/Deadfall")->ActiveSelf());
    EXPECT_TRUE(w.ctx.ActiveScene()->Find("Camp/Bird")->ActiveSelf());
    EXPECT_FALSE(w.ctx.ActiveScene()->Find("Camp/Secondary/Track")->ActiveSelf());
    EXPECT_FALSE(w.ctx.ActiveScene()->Find("Camp/Secondary/Skin")->ActiveSelf());

    // New paths come from the normal locations, path A drawn first, and never twice the same.
    const char* normal[] = {"Riverside", "Pine Ridge", "Cold Creek"};
    // The fourth replayed draw is the index of path A among the three normal locations.
    EXPECT_EQ(w.PathName(w.pathA), normal[firstPath]);
    EXPECT_NE(w.PathName(w.pathB), w.PathName(w.pathA));
    EXPECT_TRUE(w.pathB->pathInitCompleted);
    EXPECT_TRUE(w.errors.empty()) << w.errors.front();
}

TEST(MoveToLocationHandler, AnExhaustedWalkHurtsTheSurvivor) {
    WorldScene w(3);
    w.StandAtStart();
    w.Counter("Stats/Energy").SetRemainingCountTo(0);
    w.recorder.Clear();
    Engine::Random replay = w.ctx.Rng();
    const int balance = replay.Range(0, 300);
    // When the survivor is hurt, the loss of 10 to 20 is drawn straight after the balance, ahead
    // of the walk's hours and miles.
    const int loss = replay.Range(10, 21);
    // The survivor is hurt only when the draw exceeds the energy, so a draw of 0 would leave
    // nothing to test.
    ASSERT_GT(balance, 0) << "choose a seed whose first draw is above an energy of 0";

    w.travel->MoveToLocation(w.Location("Riverside"));

    EXPECT_EQ(w.Count("Stats/Condition"), 80 - loss);
    EXPECT_EQ(w.recorder.Count("UnlockAchievementOuch"), 1);
    const std::string result = w.Label(RESULT);
    // Checks the text on both sides of the colour code, so the colour itself can change freely.
    EXPECT_NE(result.find("低热量使我步履蹒跚。我身上有瘀伤 <color="), std::string::npos) << result;
    EXPECT_NE(result.find(">条件</color> 情况变得更糟"), std::string::npos) << result;
}

struct StickCase {
    bool spear;
    int energy;
};

class WalkingStick : public ::testing::TestWithParam<StickCase> {};

TEST_P(WalkingStick, EnoughEnergyNeverHurts) {
    WorldScene w(GetParam().energy + 1);
    w.StandAtStart();
    w.Counter("Gear/Wooden Spear").SetRemainingCountTo(GetParam().spear ? 1 : 0);
    for (int walk = 0; walk < 40; ++walk) {
        // Refilled before each walk, because the walk itself uses up energy and the next one would
        // start below the tested value.
        w.Counter("Stats/Energy").SetRemainingCountTo(GetParam().energy);
        w.travel->MoveToLocation(w.Location("Riverside"));
    }
    EXPECT_EQ(w.recorder.Count("UnlockAchievementOuch"), 0);
    EXPECT_EQ(w.Count("Stats/Condition"), 80);
}

// Without a spear the balance draw reaches 299, so 300 is always enough. With one as a walking
// stick 150 must do, which holds only if the draw is kept lower.
INSTANTIATE_TEST_SUITE_P(MoveToLocationHandler, WalkingStick,
                         ::testing::Values(StickCase{true, 150}, StickCase{false, 300}));

struct DarkCase {
    int daylight;
    bool lost;
};

class GettingLost : public ::testing::TestWithParam<DarkCase> {};

TEST_P(GettingLost, OnlyTotalDarknessLosesTheWay) {
    WorldScene w(5);
    w.StandAtStart();
    w.travel->oddsOfGettingLostAtNight = 99;  // every draw of 1..99 loses the way
    w.SetDaylight(GetParam().daylight);

    w.travel->MoveToLocation(w.Location("Pine Ridge"));

    const int walked = w.Count("Stats/Miles Traveled");
    // Pine Ridge gives at least 3 - 1 = 2 miles, and they count as travelled even when the way is
    // lost.
    EXPECT_GE(walked, 2);
    const std::string result = w.Label(RESULT);
    if (GetParam().lost) {
        // A lost walk brings the survivor no closer: both distances keep their starting values of
        // 5 and 7.
        EXPECT_EQ(w.Count("Stats/Miles From Safety"), 5);
        EXPECT_EQ(w.Count("Stats/Miles To Great Location"), 7);
        EXPECT_EQ(result, "嗯.....在这样的黑暗中，我再也不确定方向了。我现在在 PINE RIDGE. ");
    } else {
        EXPECT_EQ(w.Count("Stats/Miles From Safety"), 5 - walked);
        EXPECT_EQ(result.rfind("我走路", 0), 0u) << result;
    }
    // Lost or not, the survivor arrives where the path led.
    EXPECT_EQ(w.travel->GetCurrentLocation(), w.Location("Pine Ridge"));
    EXPECT_EQ(w.recorder.Count("CompletedMoveToNextLocation"), 1);
}

// 650 is already night but not total darkness, so it guards the border between the two.
INSTANTIATE_TEST_SUITE_P(MoveToLocationHandler, GettingLost,
                         ::testing::Values(DarkCase{500, true}, DarkCase{650, false},
                                           DarkCase{1000, false}));

// The walk's draws come in a fixed order; the way is lost when the fourth is at most the odds.
TEST(MoveToLocationHandler, TheWayIsLostWhenTheDrawIsExactlyTheOdds) {
    // The odds are set to the draw itself and then to one less. If the draw were 40, odds of 40
    // would lose the way and odds of 39 would not.
    for (int below : {0, 1}) {
        WorldScene w(5);
        w.StandAtStart();
        w.SetDaylight(500);
        // Copied after the daylight is set and right before the walk; the three draws thrown away
        // bring the copy to the one that decides.
        Engine::Random replay = w.ctx.Rng();
        replay.Range(0, 300);  // exhaustion
        replay.Range(0, 100);  // the walk's hours
        replay.Range(-1, 2);   // its miles
        const int draw = replay.Range(1, 100);
        w.travel->oddsOfGettingLostAtNight = draw - below;

        w.travel->MoveToLocation(w.Location("Pine Ridge"));

        // Still being 5 miles away is clear proof, since a walk that keeps its way takes off at
        // least one.
        const bool lost = w.Count("Stats/Miles From Safety") == 5;
        EXPECT_EQ(lost, below == 0) << "draw " << draw << ", odds " << draw - below;
    }
}

TEST(MoveToLocationHandler, TheFinalLocationEndsTheWalkWithOnlyTheVictory) {
    WorldScene w;
    w.StandAtStart();
    // At 0 miles from safety the generator offers the final location as path A.
    w.Counter("Stats/Miles From Safety").SetRemainingCountTo(0);
    w.generator->GenerateNextPaths();
    ASSERT_EQ(w.PathName(w.pathA), "Highway");
    // Emptied on purpose, so finding a location here afterwards proves that the paths were drawn
    // again.
    w.pathB->arriveToLocation = nullptr;
    w.recorder.Clear();

    w.travel->MoveThroughPathA();

    // The victory replaces the whole walk: no hours are spent, no miles are counted, and the
    // current location stays Riverside.
    const std::vector<TestSupport::RecordedEvent> expected = {
        {"EventSurvivedGameByTravelingToSafety", ""}};
    EXPECT_EQ(w.recorder.Events(), expected);
    EXPECT_EQ(w.Count("Stats/Energy"), 900);
    EXPECT_EQ(w.Count("Stats/Miles Traveled"), 0);
    EXPECT_EQ(w.travel->GetCurrentLocation(), w.Location("Riverside"));
    // The paths are still drawn afterwards.
    EXPECT_EQ(w.PathName(w.pathA), "Highway");
    EXPECT_NE(w.pathB->arriveToLocation, nullptr);
    EXPECT_EQ(std::count(w.infos.begin(), w.infos.end(), "victory!"), 1);
}

TEST(MoveToLocationHandler, MilesFromSafetyStopAtZeroAndMilesGainedAtLeastOne) {
    WorldScene w(9);
    w.StandAtStart();
    w.Counter("Stats/Miles From Safety").SetRemainingCountTo(2);
    // Cold Creek brings 0 miles closer by design; a walk still gains at least 1.
    w.travel->MoveToLocation(w.Location("Cold Creek"));
    EXPECT_GE(w.Count("Stats/Miles Traveled"), 1);
    w.travel->MoveToLocation(w.Location("Pine Ridge"));
    // Cold Creek takes exactly 1 of the 2 miles, since 0 plus at most 1 is raised to 1. Pine Ridge
    // then takes at least 2 from the 1 left, and the count stops at 0.
    w.travel->MoveToLocation(w.Location("Pine Ridge"));
    EXPECT_EQ(w.Count("Stats/Miles From Safety"), 0);
}

TEST(MoveToLocationHandler, PathBHidesOnceNoMilesAreLeft) {
    for (const auto& [miles, shown] : {std::pair{0, false}, std::pair{1, true}}) {
        WorldScene w;
        w.Counter("Stats/Miles From Safety").SetRemainingCountTo(miles);
        // Called directly, without a walk, to test the border itself: 0 miles hide the card and 1
        // mile keeps it.
        w.travel->HideSecondLocationIfNeeded();
        EXPECT_EQ(w.ctx.ActiveScene()->Find("Travel/Cards/PathB")->ActiveSelf(), shown) << miles;
    }
}

TEST(MoveToLocationHandler, AWalkWithoutADrawnPathWarnsAndFails) {
    WorldScene w;
    w.StandAtStart();
    EXPECT_THROW(w.travel->MoveThroughPathB(), Engine::Error);
    // The list is compared whole, so the order counts too: the path asked for is named first and
    // the other after it.
    const std::vector<std::string> expected = {"Path B has not been initialized!",
                                               "...also path A has not been initialized"};
    EXPECT_EQ(w.warnings, expected);
    // The path is checked before the walk is announced, so a failed attempt leaves no listener
    // believing that a walk began.
    EXPECT_EQ(w.recorder.Count("StartedWalking"), 0);
}

struct HoursCase {
    const char* location;
    int daylight;
    int energy;
    int hours;
};

class WalkHours : public ::testing::TestWithParam<HoursCase> {};

TEST_P(WalkHours, AreClampedToThreeToSix) {
    WorldScene w(21);
    w.StandAtStart();
    w.SetDaylight(GetParam().daylight);
    w.Counter("Stats/Energy").SetRemainingCountTo(GetParam().energy);
    // The walk may draw an extra hour, so one call proves little. Riverside's 2 or 3 hours must
    // both come out as 3, and Pine Ridge's 5 + 2, with or without the extra hour, as 6.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(w.travel->GetWalkTookMinutes(w.Location(GetParam().location)),
                  GetParam().hours * 60);
    }
}

// Riverside: 2 hours by design; Pine Ridge: 5. Energy 50 is low (+2), 900 neither.
INSTANTIATE_TEST_SUITE_P(MoveToLocationHandler, WalkHours,
                         ::testing::Values(HoursCase{"Riverside", 1000, 900, 3},
                                           HoursCase{"Pine Ridge", 650, 50, 6}));

TEST(MoveToLocationHandler, WithoutACurrentLocationTheQueriesAssumeTheUsualPlace) {
    WorldScene w;
    ASSERT_FALSE(w.travel->HasCurrentLocation());
    // Questions about the place have an answer even when there is none: dry ground and wood are
    // assumed, while water and foraging finds are not.
    EXPECT_TRUE(w.travel->GetCurrentLocationHasDryGround());
    EXPECT_TRUE(w.travel->GetCurrentLocationHasWood());
    EXPECT_FALSE(w.travel->GetCurrentLocationHasWaterSource());
    EXPECT_FALSE(w.travel->GetCurrentLocationHasSwampWaterSource());
    EXPECT_FALSE(w.travel->CanFindResourcesWhenForaging());
    try {
        // Populating has no such fallback: it throws, and does so before the announcement is
        // raised.
        w.travel->PopulateCurrentLocation();
        ADD_FAILURE() << "populating nowhere must fail";
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(),
                     "PopulateCurrentLocation - current location is null, this is not good.");
    }
    EXPECT_EQ(w.recorder.Count("CompletedPopulatingCurrentLocation"), 0);
}

}  // namespace
