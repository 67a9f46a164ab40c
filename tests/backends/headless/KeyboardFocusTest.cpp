/*
 * Plays keys into a KeyboardFocus over a small screen of buttons and checks where the ring goes,
 * which buttons are pressed and which hints show. Each button's click handler writes its name into
 * a shared list, so that list holds the presses in their order. The ring and the hints are looked
 * up as objects in the persistent scene, apart from the screen under test. The tests finish the
 * screen and start the scene before they send the first key.
 */
#include "backends/headless/KeyboardFocus.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiInput.h"
#include "support/TestScene.h"

namespace {

using Engine::KeyboardFocus;
using Engine::Rect;

// Two rows of three buttons, made bottom row first so that the tree's order is not the reading
// order:  A B C
//         D E F
class Keys : public ::testing::Test {
protected:
    // The name's index gives the place: D is 0, so row 1, column 0, at (100, 550); A is 3, so row
    // 0, column 0, at (100, 300).
    Keys() {
        const char* const NAMES = "DEFABC";
        for (int i = 0; i < 6; ++i) {
            const int row = i < 3 ? 1 : 0;
            const int column = i % 3;
            AddButton(std::string(1, NAMES[i]),
                      Rect{100.0f + 300 * column, 300.0f + 250 * row, 250, 150});
        }
    }

    void AddButton(const std::string& name, Rect rect) {
        const std::string path = "Screen/" + name;
        Place(path, rect);
        scene.Add<Engine::Image>(path);
        auto* button = scene.Add<Engine::Button>(path);
        // The name is captured by value, because the handler runs long after this call's argument
        // is gone.
        button->AddClickHandler([this, name] { pressed.push_back(name); });
    }

    Engine::RectTransform* Place(const std::string& path, Rect rect) {
        auto* transform = scene.Add<Engine::RectTransform>(path);
        transform->AnchorAt(Engine::Vector2{0, 0});
        transform->SetWorldRect(rect);
        return transform;
    }

    // The focus after each key, by button name.
    std::string Press(const std::string& key) {
        focus.PressKey(key);
        const std::string path = focus.FocusedPath();
        // "Screen/B" becomes "B"; an empty path means that no ring is shown and stays empty.
        return path.empty() ? "" : path.substr(path.rfind('/') + 1);
    }

    // The ring's and the hints' objects, by path below their root ("" for the root).
    Engine::SceneObject* Piece(const std::string& path) {
        // Gives null until the keyboard is first used, since the pieces are made only then.
        return scene.Ctx().PersistentScene().Find(path.empty() ? "KeyboardFocus"
                                                               : "KeyboardFocus/" + path);
    }

    TestSupport::TestScene scene;
    // Declared after the scene because it is built from the scene's context; it is also destroyed
    // before it.
    KeyboardFocus focus{scene.Ctx()};
    std::vector<std::string> pressed;
};

struct KeyStep {
    const char* key;
    const char* focused;
};

TEST_F(Keys, TabAndTheArrowsMoveTheRingAsTheScreenReads) {
    scene.Start();
    // Each step starts where the one before left the ring. Tab and Shift+Tab wrap round between F
    // and A, while the arrows stop at the edges: Up from B stays on B, and Right from C does not
    // go on to D.
    const KeyStep STEPS[] = {
        {"Tab", "A"},  {"Tab", "B"},       {"Tab", "C"},       {"Tab", "D"},  {"Tab", "E"},
        {"Tab", "F"},  {"Tab", "A"},       {"Shift+Tab", "F"}, {"Left", "E"}, {"Up", "B"},
        {"Up", "B"},   {"Right", "C"},     {"Right", "C"},     {"Down", "F"}, {"Down", "F"},
        {"Left", "E"}, {"Shift+Tab", "D"}, {"Left", "D"},      {"Up", "A"},   {"Shift+Tab", "F"},
    };
    for (const KeyStep& step : STEPS) {
        EXPECT_EQ(Press(step.key), step.focused) << "after " << step.key;
    }
    EXPECT_TRUE(pressed.empty()) << "moving presses nothing";
}

TEST_F(Keys, AnArrowFirstShowsTheRingOnTheFirstButton) {
    scene.Start();
    EXPECT_EQ(focus.FocusedPath(), "");
    // With no ring yet, Down does not count as a move: it lands on A, not on D below it.
    EXPECT_EQ(Press("Down"), "A");
}

TEST_F(Keys, EnterOrSpaceShowsTheRingFirstAndThenPressesWhatItIsOn) {
    scene.Start();
    EXPECT_EQ(Press("Enter"), "A");
    EXPECT_TRUE(pressed.empty()) << "nothing is pressed unseen";
    Press("Enter");
    Press("Right");
    Press("Space");
    EXPECT_EQ(pressed, (std::vector<std::string>{"A", "B"}));
}

TEST_F(Keys, NumberKeysPressTheButtonsInReadingOrder) {
    scene.Start();
    // With six buttons, 6 is F, and 7 and 9 have nothing to press.
    for (const char* key : {"1", "4", "6", "7", "9"}) {
        focus.PressKey(key);
    }
    EXPECT_EQ(pressed, (std::vector<std::string>{"A", "D", "F"}))
        << "keys past the last button press nothing";
    // The result tells whether the key means anything here; 0 is not a button number.
    EXPECT_FALSE(focus.PressKey("0"));
    EXPECT_FALSE(focus.PressKey("Home"));
}

TEST_F(Keys, AButtonAPanelCoversIsNeitherFocusedNorNumbered) {
    // The panel spans y 250 to 500 and so hides the upper row (300 to 450) but not the lower,
    // which starts at 550. D then comes first for Tab and for the number 1.
    Place("Panel", Rect{0, 250, 1080, 250});
    scene.Add<Engine::Image>("Panel");
    scene.Start();
    EXPECT_EQ(Press("Tab"), "D");
    focus.PressKey("1");
    EXPECT_EQ(pressed, (std::vector<std::string>{"D"}));
}

TEST_F(Keys, TheRingStaysOnItsButtonAndStartsAgainWhenItGoes) {
    scene.Start();
    Press("Tab");
    Press("Tab");
    focus.Refresh();
    EXPECT_EQ(focus.FocusedPath(), "Screen/B");
    // Hiding the focused button leaves the ring without a place; the refresh puts it on the first
    // button in reading order, not on B's neighbour C.
    scene.Object("Screen/B")->SetActive(false);
    focus.Refresh();
    EXPECT_EQ(focus.FocusedPath(), "Screen/A");
    // Just outside the button: its top edge runs above it across the ring's whole width.
    const float w = KeyboardFocus::RING_WIDTH;
    EXPECT_EQ(Piece("Ring/Top")->GetComponent<Engine::RectTransform>()->WorldRect(),
              (Rect{100 - w, 300 - w, 250 + 2 * w, w}));
    // The right edge starts at 100 + 250 and is only as high as the button, since the top edge
    // already covers the corner.
    EXPECT_EQ(Piece("Ring/Right")->GetComponent<Engine::RectTransform>()->WorldRect(),
              (Rect{350, 300, w, 150}));
}

TEST_F(Keys, ThePointerTakesTheRingAwayUntilAKeyBringsItBack) {
    scene.Start();
    Press("Tab");
    Press("Tab");
    focus.PointerUsed();
    EXPECT_EQ(focus.FocusedPath(), "");
    // The pieces are kept and only their root is switched off, so this lookup still finds it.
    EXPECT_FALSE(Piece("")->ActiveSelf());
    focus.PressKey("Enter");
    EXPECT_TRUE(pressed.empty()) << "the first Enter after the pointer only shows the ring";
    EXPECT_EQ(focus.FocusedPath(), "Screen/A");
}

TEST_F(Keys, NumberHintsShowWhileTheKeyIsHeldOrAlways) {
    scene.Start();
    EXPECT_EQ(Piece(""), nullptr) << "nothing is made before the keyboard is used";
    focus.HoldHintKey(true);
    for (int i = 1; i <= KeyboardFocus::NUMBERED; ++i) {
        // Hints above 6 exist too but stay switched off, for want of a button.
        EXPECT_EQ(Piece("Hint" + std::to_string(i))->ActiveSelf(), i <= 6) << i;
    }
    EXPECT_EQ(Piece("Hint4")->GetComponent<Engine::RectTransform>()->WorldRect().y, 300 + 250 + 6)
        << "4 is the first button of the second row";
    focus.HoldHintKey(false);
    EXPECT_FALSE(Piece("")->ActiveSelf());
    focus.SetHintsAlways(true);
    focus.Refresh();
    // Asked through the hierarchy, because the hint's own flag says nothing about the root that
    // was hidden just before.
    EXPECT_TRUE(Piece("Hint1")->ActiveInHierarchy());
    EXPECT_EQ(focus.FocusedPath(), "") << "hints alone show no ring";
}

TEST_F(Keys, PageKeysTurnAListLongerThanItsViewAndTheNumbersFollowWhatIsInSight) {
    // Eight rows of 150 in a view of 400 below the grid: three rows in sight at a time.
    Place("View", Rect{0, 1000, 1080, 400});
    auto* view = scene.Add<Engine::ScrollRect>("View");
    view->content = Place("View/Content", Rect{0, 1000, 1080, 1200});
    for (int i = 0; i < 8; ++i) {
        AddButton("Row" + std::to_string(i), Rect{0, 1000.0f + 150 * i, 1080, 150});
        // The handler keeps the bare name, so a row moved to another parent is still noted as
        // "Row2".
        scene.Object("Screen/Row" + std::to_string(i))->SetParent(scene.Object("View/Content"));
    }
    scene.Start();
    focus.PressKey("9");
    focus.PressKey("PageDown");
    // The grid takes 1 to 6, so 9 is the third row in sight. At the top that is Row2, whose centre
    // at 1375 lies above the view's end at 1400; after the turn it is Row4.
    focus.PressKey("9");
    focus.PressKey("PageUp");
    focus.PressKey("9");
    EXPECT_EQ(pressed, (std::vector<std::string>{"Row2", "Row4", "Row2"}))
        << "the grid's six, then the rows in sight";
}

TEST_F(Keys, TheRingAndTheHintsTakeNoClicks) {
    scene.Start();
    focus.HoldHintKey(true);
    Press("Tab");
    Engine::UiInput pointer(scene.Ctx());
    // On the hint of A, which lies over the button.
    pointer.Click(100 + 6 + KeyboardFocus::HINT_SIZE / 2, 300 + 6 + KeyboardFocus::HINT_SIZE / 2);
    EXPECT_EQ(pressed, (std::vector<std::string>{"A"}));
}

}  // namespace
