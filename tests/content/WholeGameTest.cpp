// A whole game on the real content, played the way a player does: from the main menu's buttons to
// the end of the game, travelling by day, drinking and eating from the inventory while supplies
// last. It checks what only the whole content can show: that the screens are wired to each
// other, that the game ends, is saved as ended and scored, and that nothing logs an error.
#include <gtest/gtest.h>

#include "ContentGame.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "backends/headless/HeadlessInput.h"
#include "backends/headless/HeadlessRunner.h"
#include "core/MultipleRemaining.h"
#include "engine/Context.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/GameStatePacket.h"
#include "gamestate/Highscore.h"
#include "gamestate/PlayerProfile.h"
#include "inventory/InventoryItem.h"

namespace {

using namespace ContentTest;

constexpr double LONGEST_GAME = 6 * 3600;

const char* const END_SCREENS[] = {"Overlays/Victory", "Overlays/Death Thirst",
                                   "Overlays/Death Cold", "Overlays/Death Condition",
                                   "Overlays/Death Venom"};

class WholeGame : public ContentGame {
protected:
    const char* EndScreen() const {
        for (const char* screen : END_SCREENS) {
            if (Shown(screen)) {
                return screen;
            }
        }
        return nullptr;
    }

    bool IsDay() const { return Count("Gear/Stats/Daylight") > 720; }
};

TEST_F(WholeGame, FromTheMainMenuToTheEndSavedAndScored) {
    StartNewGame("Lake", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());

    int drinks = 0;
    int meals = 0;
    int walks = 0;
    const char* ended = nullptr;
    while (!ended && runner->Now() < LONGEST_GAME) {
        runner->RunSeconds(SETTLE);
        ended = EndScreen();
        if (ended) {
            break;
        }
        if (DismissOne()) {
            continue;
        }
        if (!Shown("Screens/Location/Actions") ||
            !input->IsClickable("Screens/Location/Actions/Travel")) {
            continue;  // an action is under way
        }
        if (Count("Gear/Stats/Hydration") < 60 && Count("Gear/Items/Safe Water Bottle") > 0) {
            Consume("Water", "Safe Water Bottle", "Drink");
            ++drinks;
        } else if (Count("Gear/Stats/Calories") < 1500 && Count("Gear/Items/Beef Jerky") > 0) {
            Consume("Food", "Beef Jerky", "Eat");
            ++meals;
        } else if (IsDay()) {
            Press("Screens/Location/Actions/Travel");
            Press("Screens/Travel/PathA");
            ++walks;
        } else {
            // Wait for the morning; the clock keeps up with frames of up to a game minute.
            for (int minute = 0; minute < 10; ++minute) {
                runner->RunFrameOf(3.0);
            }
        }
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_NE(ended, nullptr) << "the game did not end within " << LONGEST_GAME
                              << " seconds; walks " << walks << ", drinks " << drinks << ", meals "
                              << meals;
    EXPECT_GT(walks, 0);
    EXPECT_GT(drinks, 0);
    EXPECT_GT(meals, 0);

    auto* state = Find("Systems/GameState")->GetComponent<TarnwickGame::GameStateHandler>();
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->GetIsGameOver());
    EXPECT_NE(state->GetGameOverReason(), TarnwickGame::GameStateHandler::GAMEOVER_NOT_OVER);
    const bool won = std::string(ended) == "Overlays/Victory";
    EXPECT_EQ(state->GetWonGame(), won);

    // Saving writes one file a frame.
    runner->RunSeconds(2);
    const int slot = TarnwickGame::PlayerProfile::Instance(*context)->GetPlayerId();
    const std::string prefix = "p" + std::to_string(slot);
    auto* folder = context->Service<Engine::DataFolder>();
    const auto saved = folder->Read(prefix + "_gamestate.dat");
    ASSERT_TRUE(saved.has_value());
    const auto packet = TarnwickGame::GameStatePacket::Decode(*saved);
    EXPECT_EQ(packet.playState, TarnwickGame::GameStateHandler::GAMESTATE_GAMEOVER);
    EXPECT_EQ(packet.gameoverState, state->GetGameOverReason());
    EXPECT_EQ(packet.scenarioId, 1001);

    const auto scores = folder->Read(prefix + "_score.dat");
    ASSERT_TRUE(scores.has_value());
    const auto list = TarnwickGame::Highscore::DecodeList(*scores);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].scenarioId, 1001);
    EXPECT_EQ(list[0].difficulty, 20);
    EXPECT_EQ(list[0].result, state->GetGameOverReason());

    // The end screen leads back to the main menu.
    Press(std::string(ended) + "/MainMenu");
    for (double waited = 0; SceneName() != "mainmenu" && waited < 15; waited += FRAME) {
        runner->RunFrame();
    }
    EXPECT_EQ(SceneName(), "mainmenu");

    EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front();
}

}  // namespace
