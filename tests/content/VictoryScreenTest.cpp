// The victory screen tells the two ways out apart: walking out to safety and being lifted out by
// the helicopter each show their own title and text, and never the other's.
#include <gtest/gtest.h>

#include <string>

#include "ContentGame.h"
#include "gamestate/GameStateHandler.h"

namespace {

using namespace ContentTest;

struct Win {
    const char* event;
    int reason;
    const char* shown;
    const char* hidden;
    const char* title;
};

const Win WINS[] = {
    {"EventSurvivedGameByTravelingToSafety",
     TarnwickGame::GameStateHandler::GAMEOVER_WON_BY_REACHINGSAFETY, "Safety", "Rescue",
     "你走出来了！"},
    {"EventSurvivedGameByHelicopterRescue",
     TarnwickGame::GameStateHandler::GAMEOVER_WON_BY_HELICOPTERRESCUE, "Rescue", "Safety",
     "你获救了！"},
};

class VictoryScreen : public ContentGame, public ::testing::WithParamInterface<Win> {};

TEST_P(VictoryScreen, ShowsTheWayTheGameWasWon) {
    const Win& win = GetParam();
    StartNewGame("Lake", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    runner->RunSeconds(SETTLE);
    ASSERT_FALSE(Shown("Overlays/Victory"));

    context->Bus().Raise(win.event, Engine::RaiseMode::ListenerRequired);
    runner->RunSeconds(SETTLE);

    auto* state = Find("Systems/GameState")->GetComponent<TarnwickGame::GameStateHandler>();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->GetGameOverReason(), win.reason);
    const std::string shown = std::string("Overlays/Victory/") + win.shown;
    EXPECT_TRUE(Shown(shown));
    EXPECT_FALSE(Shown(std::string("Overlays/Victory/") + win.hidden));
    EXPECT_EQ(Label(shown + "/Title"), win.title);
    EXPECT_FALSE(Label(shown + "/Text").empty());
    // The screen's way back stays reachable whichever text it shows.
    EXPECT_TRUE(input->IsClickable("Overlays/Victory/MainMenu"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(BothWaysOut, VictoryScreen, ::testing::ValuesIn(WINS),
                         [](const ::testing::TestParamInfo<Win>& info) {
                             return std::string(info.param.shown);
                         });

}  // namespace
