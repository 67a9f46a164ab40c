// The location page played with the keyboard alone, in the window's way (headless): the ring
// walks its buttons in reading order, Enter presses each one, and the number hints sit on them
// in the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ContentGame.h"
#include "backends/headless/KeyboardFocus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Platform.h"
#include "engine/ui/RectTransform.h"

namespace ContentTest {
namespace {

const std::string ACTIONS = "Screens/Location/Actions/";

// The location page's buttons in the order the ring takes them: the grid's rows from the top,
// each from the left. A slot whose button is not on the page (no wood or fish here, an action
// still to come) is passed over; the two fishing buttons fill the third row's middle slots until
// they become one.
const char* const FOCUS_ORDER[] = {
    "Travel",  "Inventory", "Wood",        "Water",                   // row 1
    "Fire",    "Shelter",   "Rest",        "Craft",                   // row 2
    "Hunt",    "Fishing",   "Fishing/Rod", "Fishing/Spear", "Traps",  // row 3
    "Explore",
};

class KeyboardPlay : public ContentGame {
protected:
    void SetUp() override {
        ContentGame::SetUp();
        platform = &context->Provide(std::make_unique<Engine::Platform>());
        focus = std::make_unique<Engine::KeyboardFocus>(*context);
    }
    void TearDown() override {
        focus.reset();
        ContentGame::TearDown();
    }

    // The page's buttons that can be pressed now, in the table's order.
    std::vector<std::string> OnThePage() {
        std::vector<std::string> found;
        for (const char* name : FOCUS_ORDER) {
            if (input->IsClickable(ACTIONS + name)) {
                found.push_back(ACTIONS + name);
            }
        }
        return found;
    }

    // Back on the location page however the press left it: a result closed, a page left by its
    // own way back, a hunt left.
    void BackToTheLocation() {
        static const char* const WAYS_BACK[] = {"Back", "Leave", "Close", "Continue", "Sleep"};
        for (double waited = 0; waited < 120; waited += FRAME) {
            if (input->IsClickable(ACTIONS + "Travel")) {
                runner->RunSeconds(SETTLE);
                return;
            }
            bool pressed = false;
            for (const auto& pressable : input->Pressables()) {
                const std::string& name = pressable.selectable->Object().Name();
                if (!pressed && std::find(std::begin(WAYS_BACK), std::end(WAYS_BACK), name) !=
                                    std::end(WAYS_BACK)) {
                    input->Click(pressable.selectable->Object().Path());
                    pressed = true;
                }
            }
            runner->RunSeconds(pressed ? SETTLE : FRAME);
        }
        FAIL() << "never back on the location page";
    }

    Engine::Platform* platform = nullptr;
    std::unique_ptr<Engine::KeyboardFocus> focus;
};

TEST_F(KeyboardPlay, EveryButtonOfTheLocationPageIsReachedInReadingOrderAndPressedByEnter) {
    StartNewGame("Lake", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    Press("Overlays/CutScene/Panel/Skip");
    BackToTheLocation();
    const std::vector<std::string> page = OnThePage();
    ASSERT_GE(page.size(), 5u) << "travel, backpack, water, fire and hunt at least";
    std::map<std::string, int> presses;
    for (const std::string& path : page) {
        Find(path)->GetComponent<Engine::Button>()->AddClickHandler(
            [&presses, path] { ++presses[path]; });
    }
    for (std::size_t target = 0; target < page.size(); ++target) {
        SCOPED_TRACE(page[target]);
        // Nothing else on the screen takes the ring before the page's buttons.
        focus->PressKey("Tab");
        EXPECT_EQ(focus->FocusedPath(), page[0]);
        for (std::size_t step = 1; step <= target; ++step) {
            focus->PressKey("Tab");
            EXPECT_EQ(focus->FocusedPath(), page[step]);
        }
        focus->PressKey("Enter");
        EXPECT_EQ(presses[page[target]], 1);
        runner->RunSeconds(SETTLE);
        BackToTheLocation();
        ASSERT_FALSE(HasFatalFailure());
        // The next walk starts again from the top.
        focus->PointerUsed();
    }
    for (const std::string& path : page) {
        EXPECT_EQ(presses[path], 1) << path;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(KeyboardPlay, TheNumberHintsSitOnThePageButtonsInTheTablesOrder) {
    StartNewGame("Lake", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    Press("Overlays/CutScene/Panel/Skip");
    BackToTheLocation();
    const std::vector<std::string> page = OnThePage();
    focus->HoldHintKey(true);
    for (std::size_t i = 0; i < page.size() && i < Engine::KeyboardFocus::NUMBERED; ++i) {
        const auto* hint = context->PersistentScene()
                               .Find("KeyboardFocus/Hint" + std::to_string(i + 1))
                               ->GetComponent<Engine::RectTransform>();
        const Engine::Rect button =
            Find(page[i])->GetComponent<Engine::RectTransform>()->WorldRect();
        EXPECT_EQ(hint->WorldRect().x, button.x + 6) << page[i];
        EXPECT_EQ(hint->WorldRect().y, button.y + 6) << page[i];
    }
    // The number key of the page's second button opens what its click opens.
    focus->PressKey("2");
    runner->RunSeconds(SETTLE);
    EXPECT_FALSE(input->IsClickable(page[0])) << page[1] << " covers the page";
}

}  // namespace
}  // namespace ContentTest
