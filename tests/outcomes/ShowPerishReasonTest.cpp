// From the final collapse to the death screen: the delayed death event reaches the game state
// controller, which stores the reason and shows the screen; the screen's closing sentence and the
// reason views follow.
#include "outcomes/ShowPerishReason.h"

#include <gtest/gtest.h>

#include "core/GameTimeTicks.h"
#include "gamestate/GameStateHandler.h"
#include "outcomes/GameOverHandler.h"
#include "outcomes/OutcomesSceneKit.h"
#include "support/EventRecorder.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;

// The controller of a game already under way: the test scene's counters hold the game, so the
// set-up of a new or saved game is left out.
class RunningGameController : public GameStateHandler {
protected:
    // Only this step is replaced, without calling the base; the controller still has to receive
    // the death event by its other steps.
    void Start() override {}
};

// Known gaps of a test scene without player profile and highscore table; anything else counts.
std::vector<std::string> UnexpectedErrors(const std::vector<std::string>& errors) {
    std::vector<std::string> rest;
    for (const auto& e : errors) {
        // An error is kept only if it contains neither phrase, so a message naming either one is
        // passed over.
        if (e.find("player profile") == std::string::npos &&
            e.find("highscoreHandler") == std::string::npos) {
            rest.push_back(e);
        }
    }
    return rest;
}

struct Ending {
    const char* name;
    int condition;
    int bodyheat;
    int hydration;
    // Goes into the counter Days Without Calories.
    int tally;
    int days;
    int miles;
    int reason;
    // Path of the screen that must be shown; the same object carries the sentence as its text.
    const char* screen;
    const char* sentence;
};

class EndOfGame : public ::testing::TestWithParam<Ending> {
protected:
    // Runs before s.Start, so the controller and the views join the scene while it is held back
    // and start together with the rest of it.
    void SetUp() override {
        controller =
            s.At("Systems")->CreateChild("GameState")->AddComponent<RunningGameController>();
        controller->deathByConditionZeroGO = s.At("Overlays/Death/Body");
        controller->deathByDehydrationGO = s.At("Overlays/Death/Thirst");
        controller->deathByBodyheatZeroGO = s.At("Overlays/Death/Cold");
        controller->deathByPoisonGO = s.At("Overlays/Death/Venom");
        controller->gametime = s.Get<GameTimeTicks>("Systems/Clock");
        const int reasons[] = {1, 2, 3, 4, 5};
        for (int reason : reasons) {
            auto* view = s.At("Overlays")
                             ->CreateChild("Reason" + std::to_string(reason))
                             ->AddComponent<ShowPerishReason>();
            view->gamestate = controller;
            view->gameoverstateValue = reason;
            // Each view gets an object of its own, hidden at first, so the test can tell exactly
            // which reasons matched.
            view->showGO = s.At("Overlays")->CreateChild("Shown" + std::to_string(reason));
            view->showGO->SetActive(false);
        }
    }

    // The framework builds a new fixture for each row, so no counters or screens carry over from
    // one ending to the next.
    OutcomesTest::PlayedScene s{"outcomes_game_over.jsonc"};
    RunningGameController* controller = nullptr;
};

TEST_P(EndOfGame, TheFinalCollapseEndsTheGameWithTheReasonAndSentenceOfItsCause) {
    const Ending& e = GetParam();
    s.Start();
    auto* handler = s.Get<GameOverHandler>("Systems/GameOver");
    // Set after the start, so nothing done in the first frame can overwrite the row's values.
    s.SetCount("Gear/Stats/Condition", e.condition);
    s.SetCount("Gear/Stats/Body Heat", e.bodyheat);
    s.SetCount("Gear/Stats/Hydration", e.hydration);
    s.SetCount("Gear/Stats/Days Without Calories", e.tally);
    s.SetCount("Gear/Stats/Days Survived", 30);  // cold knocks the survivor out for sure
    s.SetCount("Gear/Stats/Miles Traveled", e.miles);
    // With two collapses already counted, the next one is the final one.
    s.SetCount("Gear/Stats/Passed Out", 2);
    // Ends the span in which passing out is ignored, so the coming hour can bring the collapse.
    handler->ignorePassingOutForHours = 0;
    // The collapse is decided within this call: gameOver is checked straight after it, with no
    // frame run in between.
    s.Get<GameTimeTicks>("Systems/Clock")->increaseMinutes(60);
    ASSERT_TRUE(handler->gameOver);
    // The 30 days were only for the collapse. The sentence is put together when the screen
    // appears, so the row's own count still gets into it.
    s.SetCount("Gear/Stats/Days Survived", e.days);
    // Brackets the delay of the death event: at 9.9 seconds the controller still knows no reason,
    // at 10.2 it has one.
    s.runner.RunSeconds(9.9);
    EXPECT_EQ(controller->GetGameOverReason(), GameStateHandler::GAMEOVER_NOT_OVER);

    s.runner.RunSeconds(0.3);
    EXPECT_EQ(controller->GetGameOverReason(), e.reason);
    EXPECT_TRUE(s.Shown(e.screen));
    EXPECT_EQ(s.Label(e.screen), e.sentence);
    // Checks all five views, so a reason that also reveals another one's object fails.
    for (int reason = 1; reason <= 5; ++reason) {
        EXPECT_EQ(s.Shown("Overlays/Shown" + std::to_string(reason)), reason == e.reason)
            << "reason " << reason;
    }
    const auto unexpected = UnexpectedErrors(s.errors);
    // The message is evaluated only on failure, that is when the list has an entry, so front() is
    // never called on an empty one.
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
}

// The rows also fix which cause wins. ColdLater has body heat and hydration both at 0 and expects
// reason 3, so cold goes before thirst. Three days without calories with all other stats at 500
// give reason 2, the same as a condition of 0. Sentences are compared to the character, including
// the space at the end.
INSTANTIATE_TEST_SUITE_P(
    Table, EndOfGame,
    ::testing::Values(
        Ending{"ColdOnTheFirstDay", 500, 0, 500, 0, 1, 0, 3, "Overlays/Death/Cold",
               "After 1 day and 0 miles of travel, the coldness shut down your body. "},
        Ending{"ColdLater", 500, 0, 0, 0, 4, 12, 3, "Overlays/Death/Cold",
               "After 4 days and 12 miles of travel, the coldness shut down your body. "},
        Ending{"ThirstOnTheFirstDay", 500, 500, 0, 0, 1, 3, 1, "Overlays/Death/Thirst",
               "After 1 days and 3 miles of travel, extreme thirst shut down your body. "},
        Ending{"StarvationIsACollapseNeverItsOwnReason", 500, 500, 500, 3, 9, 20, 2,
               "Overlays/Death/Body",
               "After 9 days and 20 miles of travel in hostile environment, your body shut down. "},
        Ending{"BrokenBody", 0, 500, 500, 0, 0, 0, 2, "Overlays/Death/Body",
               "After 0 day and 0 miles of travel in hostile environment, your body shut down. "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShowPerishReason, ShowsItsObjectForAWinByReachingSafetyAndNeverHidesIt) {
    TestSupport::TestScene scene;
    auto* controller = scene.Add<RunningGameController>("GameState");
    controller->isMainmenu = true;  // no listening: the test sets the reason itself
    auto* shown = scene.Object("Screens/Victory");
    shown->SetActive(false);
    auto* view = scene.Add<ShowPerishReason>("Screens/VictoryReason");
    view->gamestate = controller;
    view->gameoverstateValue = GameStateHandler::GAMEOVER_WON_BY_REACHINGSAFETY;
    view->showGO = shown;
    scene.Start();
    EXPECT_FALSE(shown->ActiveSelf());

    // The other kind of win has a value of its own and must not reveal this object.
    controller->gameoverState = GameStateHandler::GAMEOVER_WON_BY_HELICOPTERRESCUE;
    scene.RunFrames(2);
    EXPECT_FALSE(shown->ActiveSelf());
    controller->gameoverState = GameStateHandler::GAMEOVER_WON_BY_REACHINGSAFETY;
    // One frame is enough, as the view compares the reason while frames run and needs no event.
    scene.RunFrames(1);
    EXPECT_TRUE(shown->ActiveSelf());
    // The reason no longer matches, yet the object stays: the view only ever switches it on.
    controller->gameoverState = GameStateHandler::GAMEOVER_NOT_OVER;
    scene.RunFrames(2);
    EXPECT_TRUE(shown->ActiveSelf());
}

TEST(ShowPerishReason, NamesEachMissingSetting) {
    TestSupport::TestScene scene;
    scene.Add<ShowPerishReason>("Screens/Reason");
    scene.Start();
    // Two frames and still two errors: each missing setting is reported once, not again every
    // frame.
    scene.RunFrames(2);
    const auto errors = scene.Errors();
    // Stops here on a wrong count, since the lines below index both entries; gamestate is reported
    // before showGO.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("gamestate"), std::string::npos);
    EXPECT_NE(errors[1].find("showGO"), std::string::npos);
}

}  // namespace
