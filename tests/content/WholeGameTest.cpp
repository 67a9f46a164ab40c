// A whole game on the real content, played the way a player does: from the main menu's buttons to
// the end of the game, travelling by day, drinking and eating from the inventory while supplies
// last. It checks what only the whole content can show: that the screens are wired to each
// other, that the game ends, is saved as ended and scored, and that nothing logs an error.
#include <gtest/gtest.h>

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

constexpr double FRAME = 1.0 / 20.0;
constexpr double SETTLE = 0.6;  // a screen's slide after a click
constexpr double LONGEST_GAME = 6 * 3600;

// What the game asks the player to close before play goes on.
const char* const DISMISS[] = {
    "Overlays/CutScene/Panel/Continue", "Overlays/ActionScreen/Action/Panel/Result/Close",
    "Overlays/ActionScreen/Fail/Panel/Close", "Overlays/ActionScreen/Notification/Panel/Close"};

const char* const END_SCREENS[] = {"Overlays/Victory", "Overlays/Death Thirst",
                                   "Overlays/Death Cold", "Overlays/Death Condition",
                                   "Overlays/Death Venom"};

class WholeGame : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = std::filesystem::temp_directory_path() /
                  ("tarnwick-whole-game-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Tarnwick::AppOptions options;
        options.dataDir = dataDir.string();
        options.contentDir = TARNWICK_CONTENT_DIR;
        options.seed = 20240611;
        options.quiet = true;
        context = Tarnwick::MakeGameContext(options);
        context->Logger().AddListener([this](const Engine::LogLine& line) {
            if (line.level == Engine::LogLevel::Error) {
                errors.push_back(line.context + ": " + line.message);
            }
        });
        scenes = &context->Provide(
            std::make_unique<Engine::SceneManager>(*context, options.ResolvedContentDir()));
        runner = std::make_unique<Engine::HeadlessRunner>(*context, FRAME);
        input = std::make_unique<Engine::HeadlessInput>(*context);
    }

    void TearDown() override {
        input.reset();
        runner.reset();
        context->UnloadActiveScene();
        context.reset();
        std::filesystem::remove_all(dataDir);
    }

    std::string SceneName() const {
        Engine::Scene* scene = context->ActiveScene();
        return scene ? scene->Name() : std::string();
    }

    Engine::SceneObject* Find(const std::string& path) const {
        Engine::Scene* scene = context->ActiveScene();
        return scene ? scene->Find(path) : nullptr;
    }

    bool Shown(const std::string& path) const {
        Engine::SceneObject* object = Find(path);
        return object && object->ActiveInHierarchy();
    }

    // Items move to Gear/Empty when the last one is used and back when one is found.
    int Count(const std::string& path) const {
        Engine::SceneObject* object = Find(path);
        if (!object && path.starts_with("Gear/Items/")) {
            object = Find("Gear/Empty/" + path.substr(11));
        }
        auto* counter = object ? object->GetComponent<TarnwickGame::MultipleRemaining>() : nullptr;
        EXPECT_NE(counter, nullptr) << "no counter at " << path;
        return counter ? counter->GetRemainingCount() : 0;
    }

    // Clicks once the button can be reached (screens slide, scenes load in the background).
    void Press(const std::string& path) {
        for (double waited = 0; waited < 15; waited += FRAME) {
            if (Find(path) && input->IsClickable(path)) {
                input->Click(path);
                runner->RunSeconds(SETTLE);
                return;
            }
            runner->RunFrame();
        }
        FAIL() << "never able to press " << path << " in scene \"" << SceneName() << "\"";
    }

    const char* EndScreen() const {
        for (const char* screen : END_SCREENS) {
            if (Shown(screen)) {
                return screen;
            }
        }
        return nullptr;
    }

    // Through the inventory, as a player does: open it, pick the tab and the entry that shows
    // this item, press the action, close the item screen and the inventory.
    void Consume(const std::string& tab, const std::string& itemName, const std::string& action) {
        Press("Screens/Location/Actions/Inventory");
        Press("Screens/Inventory/Tabs/" + tab);
        std::string entry;
        for (int i = 1; i <= 13 && entry.empty(); ++i) {
            const std::string path = "Screens/Inventory/List/Visible/Entry " + std::to_string(i);
            Engine::SceneObject* object = Find(path);
            if (!object) {
                continue;
            }
            auto* item = object->GetComponent<TarnwickGame::InventoryItem>();
            if (item && item->multipleRemaining &&
                item->multipleRemaining->Object().Name() == itemName) {
                entry = path;
            }
        }
        ASSERT_FALSE(entry.empty()) << itemName << " is not listed on the " << tab << " tab";
        Press(entry);
        Press("Overlays/SelectedItem/Screen/Panel/" + action);
        if (Shown("Overlays/SelectedItem/Screen")) {
            Press("Overlays/SelectedItem/Screen/Panel/Close");
        }
        Press("Screens/Inventory/Back");
    }

    bool IsDay() const { return Count("Gear/Stats/Daylight") > 720; }

    std::filesystem::path dataDir;
    std::unique_ptr<Engine::Context> context;
    Engine::SceneManager* scenes = nullptr;
    std::unique_ptr<Engine::HeadlessRunner> runner;
    std::unique_ptr<Engine::HeadlessInput> input;
    std::vector<std::string> errors;
};

TEST_F(WholeGame, FromTheMainMenuToTheEndSavedAndScored) {
    scenes->LoadScene("boot");
    Press("Screens/Home/Slots/Slot1");
    Press("Screens/Home/NewGame");
    Press("Screens/Scenario/Lake");
    Press("Screens/Difficulty/SURVIVOR");
    Press("Screens/Gear/Start");
    ASSERT_FALSE(HasFatalFailure());
    for (double waited = 0; SceneName() != "survival" && waited < 15; waited += FRAME) {
        runner->RunFrame();
    }
    ASSERT_EQ(SceneName(), "survival");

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
        bool dismissed = false;
        for (const char* button : DISMISS) {
            if (!dismissed && Shown(button) && input->IsClickable(button)) {
                Press(button);
                dismissed = true;
            }
        }
        if (dismissed) {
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
