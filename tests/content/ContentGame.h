#pragma once
// A game on the real content, driven the way a player drives it: through clicks on what is shown.
// Shared by the content tests; each test gets its own data folder, seeded random source and a
// list of every error logged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "backends/headless/HeadlessInput.h"
#include "backends/headless/HeadlessRunner.h"
#include "core/MultipleRemaining.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryItem.h"

namespace ContentTest {

constexpr double FRAME = 1.0 / 20.0;
constexpr double SETTLE = 0.6;  // a screen's slide after a click

// What the game asks the player to close before play goes on.
inline const char* const DISMISS[] = {
    "Overlays/CutScene/Panel/Continue",       "Overlays/ActionScreen/Action/Panel/Result/Close",
    "Overlays/ActionScreen/Fail/Panel/Close", "Overlays/ActionScreen/Notification/Panel/Close",
    "Overlays/DayRhythm/Night/Resting/Sleep", "Overlays/DayRhythm/Night/Sunrise/Continue"};

class ContentGame : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = std::filesystem::temp_directory_path() /
                  ("tarnwick-content-" + std::to_string(::getpid()) + "-" +
                   std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        OpenGame(20240611);
    }

    void TearDown() override {
        CloseGame();
        std::filesystem::remove_all(dataDir);
    }

    // A run of the program on the test's data folder; closing and opening again is a restart.
    void OpenGame(std::uint32_t seed) {
        Tarnwick::AppOptions options;
        options.dataDir = dataDir.string();
        options.contentDir = contentDir.string();
        options.seed = seed;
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

    void CloseGame() {
        input.reset();
        runner.reset();
        context->UnloadActiveScene();
        context.reset();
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

    std::string Label(const std::string& path) const {
        Engine::SceneObject* object = Find(path);
        auto* text = object ? object->GetComponent<Engine::Text>() : nullptr;
        EXPECT_NE(text, nullptr) << "no label at " << path;
        return text ? text->GetText() : std::string();
    }

    // Items move to Gear/Empty when the last one is used and back when one is found.
    TarnwickGame::MultipleRemaining* Counter(const std::string& path) const {
        Engine::SceneObject* object = Find(path);
        if (!object && path.starts_with("Gear/Items/")) {
            object = Find("Gear/Empty/" + path.substr(11));
        }
        auto* counter = object ? object->GetComponent<TarnwickGame::MultipleRemaining>() : nullptr;
        EXPECT_NE(counter, nullptr) << "no counter at " << path;
        return counter;
    }

    int Count(const std::string& path) const {
        auto* counter = Counter(path);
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

    // Closes one cut scene or result panel if one is up; true when it did.
    bool DismissOne() {
        for (const char* button : DISMISS) {
            if (Shown(button) && input->IsClickable(button)) {
                Press(button);
                return true;
            }
        }
        return false;
    }

    // From the boot scene through the main menu's new-game screens, in the first slot, to the
    // first frames of the survival scene. Buttons are named as in the menu: "Lake", "SURVIVOR".
    void StartNewGame(const std::string& scenario, const std::string& difficulty) {
        Boot();
        Press("Screens/Home/Slots/Slot1");
        Press("Screens/Home/NewGame");
        Press("Screens/Scenario/" + scenario);
        Press("Screens/Difficulty/" + difficulty);
        Press("Screens/Gear/Start");
        ASSERT_FALSE(HasFatalFailure());
        WaitForScene("survival");
    }

    // Starts the program; a first start accepts the disclaimer, as a player must.
    void Boot() {
        scenes->LoadScene("boot");
        runner->RunFrame();
        if (Shown("Disclaimer/Accept")) {
            Press("Disclaimer/Accept");
        }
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

    // Closes what the game shows until one of these pages' buttons can be pressed again.
    void PlayOnUntil(std::initializer_list<const char*> pages) {
        for (double waited = 0; waited < 120; waited += SETTLE) {
            runner->RunSeconds(SETTLE);
            if (DismissOne()) {
                continue;
            }
            for (const char* page : pages) {
                if (input->IsClickable(page)) {
                    return;
                }
            }
        }
        FAIL() << "the page's buttons never came back";
    }

    // Saves the game as the application goes to the background, then goes to the main menu.
    void SaveAndLeaveToMainMenu() {
        context->SendApplicationPause(true);
        runner->RunSeconds(1);  // the save writes a file a frame
        context->SendApplicationPause(false);
        scenes->LoadScene("mainmenu");
        WaitForScene("mainmenu");
        runner->RunSeconds(1);
    }

    // ... and continues the saved game from there.
    void SaveAndContinue() {
        SaveAndLeaveToMainMenu();
        Press("Screens/Home/Continue");
        WaitForScene("survival");
    }

    void WaitForScene(const std::string& name) {
        for (double waited = 0; SceneName() != name && waited < 15; waited += FRAME) {
            runner->RunFrame();
        }
        ASSERT_EQ(SceneName(), name);
    }

    std::filesystem::path dataDir;
    // A fixture of its own may point this elsewhere before SetUp.
    std::filesystem::path contentDir = TARNWICK_CONTENT_DIR;
    std::unique_ptr<Engine::Context> context;
    Engine::SceneManager* scenes = nullptr;
    std::unique_ptr<Engine::HeadlessRunner> runner;
    std::unique_ptr<Engine::HeadlessInput> input;
    std::vector<std::string> errors;
};

}  // namespace ContentTest
