// The save at the end of a game cannot be written: the player is told so and why, over the end
// screen, and the save is written when they leave it.
#include <gtest/gtest.h>

#include <filesystem>

#include "ContentGame.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/GameStatePacket.h"
#include "support/Files.h"

namespace {

namespace fs = std::filesystem;
using TarnwickGame::GameStateHandler;

class FailedSaveTest : public ContentTest::ContentGame {};

TEST_F(FailedSaveTest, TheEndOfAGameTellsWhyItWasNotSavedAndSavesOnLeaving) {
    StartNewGame("Lake", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    runner->RunSeconds(ContentTest::SETTLE);
    // A folder where the save file goes: no write can replace it.
    const fs::path saved = dataDir / "p1_gamestate.dat";
    fs::remove(saved);
    fs::create_directories(saved / "in the way");

    context->Bus().Raise("EventSurvivedGameByTravelingToSafety");
    runner->RunSeconds(ContentTest::SETTLE);
    EXPECT_TRUE(Shown("Overlays/Victory"));
    ASSERT_TRUE(Shown("Overlays/SaveFailed/Banner"));
    const std::string told = Label("Overlays/SaveFailed/Banner/Text");
    EXPECT_EQ(told.rfind("游戏未能保存：cannot write ", 0), 0u) << told;
    EXPECT_NE(told.find("p1_gamestate.dat (put in place): Is a directory"), std::string::npos)
        << told;
    EXPECT_EQ(told.find(dataDir.string()), std::string::npos) << "the file within the data folder";
    EXPECT_TRUE(input->IsClickable("Overlays/Victory/MainMenu"));

    fs::remove_all(saved);
    Press("Overlays/Victory/MainMenu");
    WaitForScene("mainmenu");
    ASSERT_TRUE(fs::is_regular_file(saved));
    const auto packet = TarnwickGame::GameStatePacket::Decode(TestSupport::ReadFile(saved));
    EXPECT_EQ(packet.playState, GameStateHandler::GAMESTATE_GAMEOVER);
    EXPECT_EQ(packet.gameoverState, GameStateHandler::GAMEOVER_WON_BY_REACHINGSAFETY);
}

}  // namespace
