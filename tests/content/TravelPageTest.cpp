// The travel page as the location page's travel button opens it: the cards show where the paths
// lead and how far and long each walk is by day, nothing by night, and only the way out once
// safety is near; and each wilderness's walk is heard on its own ground.
#include <gtest/gtest.h>

#include <string>

#include "ContentGame.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "world/NextLocationPath.h"
#include "world/ScenarioLocation.h"

namespace {

using namespace ContentTest;

// Opens the travel page in a running game and compares the cards' labels with the ScenarioLocation
// each one leads to. TravelPage starts a Lake game in SetUp and waits until the location page can
// be used, which must hold before OpenTravelPage presses its button. WalkSound starts its own game
// for each wilderness and checks the clip set for the walk.
const char* const CARDS[] = {"Screens/Travel/PathA", "Screens/Travel/PathB"};

class TravelPage : public ContentGame {
protected:
    void SetUp() override {
        ContentGame::SetUp();
        StartNewGame("Lake", "SURVIVOR");
        // A fatal failure in StartNewGame only leaves that helper, so it has to be asked for here
        // before going on.
        ASSERT_FALSE(HasFatalFailure());
        SettleOnLocationPage();
    }

    void SettleOnLocationPage() {
        for (double waited = 0; waited < 30; waited += SETTLE) {
            runner->RunSeconds(SETTLE);
            // A pass that dismissed something does not count as settled; the page is looked at
            // again after another SETTLE, as more may appear.
            if (!DismissOne() && Shown("Screens/Location/Actions") &&
                input->IsClickable("Screens/Location/Actions/Travel")) {
                return;
            }
        }
        // Reached after 30 seconds of game running. It ends only this method, so a caller has to
        // check HasFatalFailure.
        FAIL() << "the location page never became playable";
    }

    void OpenTravelPage() {
        Press("Screens/Location/Actions/Travel");
        ASSERT_TRUE(Shown("Screens/Travel/PathA"));
    }

    // Takes the destination from the card's own path component, so the tests need no fixed place
    // names or miles.
    const TarnwickGame::ScenarioLocation& Destination(const std::string& card) const {
        auto* path = Find(card)->GetComponent<TarnwickGame::NextLocationPath>();
        EXPECT_NE(path, nullptr);
        EXPECT_NE(path->arriveToLocation, nullptr) << card << " leads nowhere";
        return *path->arriveToLocation;
    }
};

TEST_F(TravelPage, ByDayEachCardEstimatesItsMilesAndHours) {
    OpenTravelPage();
    for (const char* card : CARDS) {
        const auto& location = Destination(card);
        const std::string line = Label(std::string(card) + "/Estimate");
        // With 3 miles to gain the line must begin with "3 英里 拿 ". The hours between this start
        // and the ending below are not compared.
        const std::string miles = std::to_string(location.closerToSafetyMiles) + " 英里 拿 ";
        EXPECT_TRUE(line.starts_with(miles)) << card << ": \"" << line << "\"";
        EXPECT_TRUE(line.ends_with(" 小时 行走")) << card << ": \"" << line << "\"";
        EXPECT_EQ(Label(std::string(card) + "/Title"), location.GetLocationName());
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TravelPage, ByNightTheCardsShowNothingAhead) {
    OpenTravelPage();
    // The page is left and opened again so that its cards are checked as a night-time opening
    // shows them.
    Press("Screens/Travel/Back");
    // Night begins at 720 minutes left, so 200 is well inside it.
    Counter("Gear/Stats/Daylight")->SetRemainingCountTo(200);
    runner->RunSeconds(SETTLE);
    OpenTravelPage();
    for (const char* card : CARDS) {
        const std::string base(card);
        EXPECT_EQ(Label(base + "/Title"), "???");
        EXPECT_EQ(Label(base + "/Description"), "在这黑暗中看不到那个方向有什么。");
        EXPECT_EQ(Label(base + "/Estimate"), "") << card;
    }
}

TEST_F(TravelPage, NearSafetyOnlyTheWayOutIsOffered) {
    // The way out is not expected at once: with one mile left, a first walk by PathA is made, and
    // the page opened after it must offer only the final location.
    Counter("Gear/Stats/Miles From Safety")->SetRemainingCountTo(1);
    OpenTravelPage();
    Press("Screens/Travel/PathA");
    SettleOnLocationPage();
    ASSERT_FALSE(HasFatalFailure());
    OpenTravelPage();
    EXPECT_TRUE(Destination("Screens/Travel/PathA").isFinalLocation);
    EXPECT_EQ(Label("Screens/Travel/PathA/Estimate"), "安全已近.");
    EXPECT_FALSE(Shown("Screens/Travel/PathB"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

struct Ground {
    const char* scenario;
    const char* steps;
};

// Built on ContentGame and not on TravelPage, whose SetUp would already have started a Lake game.
class WalkSound : public ContentGame, public ::testing::WithParamInterface<Ground> {};

TEST_P(WalkSound, AWalkIsHeardOnTheGroundOfItsWilderness) {
    StartNewGame(GetParam().scenario, "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    // Waits like SettleOnLocationPage but does not fail when the 30 seconds run out; the presses
    // below come next either way.
    for (double waited = 0; waited < 30 && !input->IsClickable("Screens/Location/Actions/Travel");
         waited += SETTLE) {
        runner->RunSeconds(SETTLE);
        DismissOne();
    }
    Press("Screens/Location/Actions/Travel");
    Press("Screens/Travel/PathA");
    auto* source = Find("Systems/Travel/Walksound")->GetComponent<Engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    // Checks which clip the source holds, not that it is playing.
    EXPECT_EQ(source->clip.path, GetParam().steps);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Each row becomes a test with a game of its own, so one wilderness failing does not stop the
// others.
INSTANTIATE_TEST_SUITE_P(EachWilderness, WalkSound,
                         ::testing::Values(Ground{"Lake", "sound/step_moss.ogg"},
                                           Ground{"River", "sound/step_water.ogg"},
                                           Ground{"Mountains", "sound/step_snow.ogg"},
                                           Ground{"Swamp", "sound/step_mud.ogg"}));

}  // namespace
