// The path cards, their estimate lines by day and night, and the status line.
#include <gtest/gtest.h>

#include "WorldScene.h"
#include "world/TravelTimeAndMilesHandler.h"

namespace {

using TarnwickGame::TravelTimeAndMilesHandler;
using WorldTest::WorldScene;

// Builds a WorldScene, sets its counters and daylight, calls the card, path or travel code and
// reads the labels back by their scene path. Paths are given their locations before any estimate
// or card text is read, and daylight is changed before the call that reacts to it. The tests build
// their own scenes, so no path, counter or log line carries over from one to the next.
constexpr const char* CARD_A = "Travel/Cards/PathA";

TEST(TravelTimeAndMilesHandler, TheEstimateLineByDay) {
    WorldScene w;
    w.StandAtStart();
    w.pathA->InitPath(w.Location("Riverside"));
    auto* estimate = w.Get<TravelTimeAndMilesHandler>(CARD_A);
    estimate->UpdateTravelTimeAndMiles();
    // The lower end of the hours in the label is the traveltime field: 3 there reads as 3-4 hours.
    EXPECT_EQ(w.Label("Travel/Cards/PathA/Estimate"), "2 英里 拿 3-4 小时 行走");
    EXPECT_EQ(estimate->traveltime, 3);
    EXPECT_EQ(estimate->miles, 2);
    // The reset clears the miles as well as the hours.
    estimate->ResetTravelTime();
    EXPECT_EQ(estimate->traveltime, 0);
    EXPECT_EQ(estimate->miles, 0);
}

TEST(TravelTimeAndMilesHandler, ByNightOnlyTheWayToSafetyIsNamed) {
    // Both cases share the same night and the same energy, so the location alone decides between
    // an empty line and the words about safety.
    const std::pair<const char*, const char*> cases[] = {{"Pine Ridge", ""},
                                                         {"Highway", "安全已近."}};
    for (const auto& [location, line] : cases) {
        WorldScene w;
        w.StandAtStart();
        w.SetDaylight(650);
        w.Counter("Stats/Energy").SetRemainingCountTo(50);
        w.pathA->InitPath(w.Location(location));
        auto* estimate = w.Get<TravelTimeAndMilesHandler>(CARD_A);
        estimate->UpdateTravelTimeAndMiles();
        EXPECT_EQ(w.Label("Travel/Cards/PathA/Estimate"), line) << location;
        if (std::string(location) == "Pine Ridge") {
            // The hours are still worked out when the label stays empty, so the cap can be checked
            // on the field.
            EXPECT_EQ(estimate->traveltime, 6) << "5 hours, night and low energy give 8: at most 6";
        }
    }
}

TEST(NextLocationPath, CardsShowTheLocationByDayAndNothingByNight) {
    WorldScene w;
    w.StandAtStart();
    w.pathA->InitPath(w.Location("Pine Ridge"));
    w.pathB->InitPath(w.Location("Riverside"));
    // The description changes after InitPath, so InitTexts has to run before the label can be
    // expected to show it.
    w.Location("Pine Ridge")->description = "风很大";
    w.pathA->InitTexts();
    EXPECT_EQ(w.Label("Travel/Cards/PathA/Title"), "PINE RIDGE");
    EXPECT_EQ(w.Label("Travel/Cards/PathA/Description"), "风很大");
    EXPECT_EQ(w.Label("Travel/Cards/PathA/Bonuses"), "WINDY, SLOW TO WALK");

    w.SetDaylight(650);
    w.travel->HideLocationInfoDuringNightTime();
    for (const char* card : {"Travel/Cards/PathA", "Travel/Cards/PathB"}) {
        const std::string base(card);
        EXPECT_EQ(w.Label(base + "/Title"), "???");
        EXPECT_EQ(w.Label(base + "/Description"), "在这黑暗中看不到那个方向有什么。");
        EXPECT_EQ(w.Label(base + "/Bonuses"), "");
    }

    w.SetDaylight(1000);
    // The same call works both ways: at 650 it masks the cards, at 1000 it puts the real title
    // back.
    w.travel->HideLocationInfoDuringNightTime();
    EXPECT_EQ(w.Label("Travel/Cards/PathB/Title"), "RIVERSIDE");
}

TEST(NextLocationGenerator, DrawsOnlyWhenAPathIsMissing) {
    WorldScene w;
    w.StandAtStart();
    w.pathA->InitPath(w.Location("Pine Ridge"));
    w.pathB->InitPath(w.Location("Riverside"));
    w.generator->GenerateNewPathsIfNeeded();
    EXPECT_EQ(w.PathName(w.pathA), "Pine Ridge");
    EXPECT_EQ(w.PathName(w.pathB), "Riverside");

    // One missing path is enough to start a draw, even though path A still has its location.
    w.pathB->arriveToLocation = nullptr;
    w.generator->GenerateNewPathsIfNeeded();
    EXPECT_TRUE(w.pathB->IsGenerated());
    // The log covers both calls, so a count of one also proves that the first call, with both
    // paths set, drew nothing.
    EXPECT_EQ(std::count(w.infos.begin(), w.infos.end(),
                         "No next location paths available, generating new locations"),
              1);
}

struct StatusCase {
    int areaMap;
    const char* line;
};

class StatusLine : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusLine, ShowsPlaceDayAndMiles) {
    WorldScene w;
    w.StandAtStart();
    w.Counter("Stats/Miles From Safety").SetRemainingCountTo(12);
    w.Counter("Stats/Miles Traveled").SetRemainingCountTo(4);
    w.Counter("Gear/Area Map").SetRemainingCountTo(GetParam().areaMap);
    // The line is read straight after this event, so the counters must hold their values before it
    // is raised.
    w.ctx.Bus().Raise("CompletedScenarioSetup");
    EXPECT_EQ(w.Label("Camp/Status"), GetParam().line);
}

// With a map the line ends in the 12 miles from safety; without one it falls back to the 4 miles
// travelled.
INSTANTIATE_TEST_SUITE_P(DisplayRemainingTravelProgress, StatusLine,
                         ::testing::Values(StatusCase{1, "RIVERSIDE / 天 3 / 12 英里 来自安全"},
                                           StatusCase{0, "RIVERSIDE / 天 3 / 4 英里 旅行"}));

TEST(DisplayRemainingTravelProgress, FollowsEveryWalk) {
    WorldScene w;
    w.handler->NewGame(1001);
    w.travel->MoveToLocation(w.Location("Cold Creek"));
    const std::string line = w.Label("Camp/Status");
    // Searching backwards from position 0 can only match at the start, so this checks the prefix
    // and leaves the miles open.
    EXPECT_EQ(line.rfind("COLD CREEK / 天 3 / ", 0), 0u) << line;
}

}  // namespace
