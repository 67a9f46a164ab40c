/*
 * Drives pointer input by canvas coordinates through the hit test to buttons, toggles, a click
 * mask and a scrolling list, and checks which bound methods run. Each test adds what it needs to
 * the shared fixture, starts the scene, and then sends clicks or separate down, move and up steps.
 * A shared counter shows who took a click: the button adds 1 and the mask adds 100.
 */
#include "engine/ui/UiInput.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiLayout.h"
#include "support/EventRecorder.h"

using Engine::Rect;
using UiTests::BindTo;
using UiTests::ClickCounter;
using UiTests::Place;

namespace {

// The button covers x 100 to 500 and y 100 to 250, so the point 300, 175 used in the tests is its
// centre, while 900, 900 is empty. The scene is not started here, which lets a test add more
// objects first.
class Clicks : public ::testing::Test {
protected:
    Clicks() : input(scene.Ctx()) {
        counter = scene.Add<ClickCounter>("Systems");
        Place(scene, "Screen/Button", Rect{100, 100, 400, 150});
        scene.Add<Engine::Image>("Screen/Button");
        button = scene.Add<Engine::Button>("Screen/Button");
        button->onClick.push_back(BindTo(*counter, "Count"));
    }
    // Call this before the scene starts. The overlay is created after "Screen", and the tests
    // expect it to lie on top.
    void ShowOverlay() {
        Place(scene, "Overlay",
              Rect{0, 0, 10, 10});  // the mask covers the screen whatever its size
        mask = scene.Add<Engine::ClickMask>("Overlay");
        mask->onClick.push_back(BindTo(*counter, "CountBy"));
        // CountBy takes a number, so the binding carries a fixed argument of 100.
        mask->onClick.back().argument.kind = Engine::ArgKind::Int;
        mask->onClick.back().argument.intValue = 100;
    }
    // Declared before input, which is built from this scene's context; members are set up in the
    // order of declaration.
    TestSupport::TestScene scene;
    Engine::UiInput input;
    ClickCounter* counter = nullptr;
    Engine::Button* button = nullptr;
    Engine::ClickMask* mask = nullptr;
};

TEST_F(Clicks, AClickCallsEveryBindingOnceAndTheAddedHandlers) {
    auto* second = scene.Add<ClickCounter>("Other");
    button->onClick.push_back(BindTo(*second, "Count"));
    int handled = 0;
    button->AddClickHandler([&] { ++handled; });
    scene.Start();
    input.Click(300, 175);
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(second->clicks, 1);
    EXPECT_EQ(handled, 1);
    input.Click(300, 175);
    EXPECT_EQ(counter->clicks, 2);
}

// Both halves are tried: a press on the button released elsewhere, and a press elsewhere released
// on the button. The first must also clear the pressed state.
TEST_F(Clicks, PressAndReleaseMustBothBeOnTheButton) {
    scene.Start();
    input.PointerDown(300, 175);
    EXPECT_TRUE(button->IsPressed());
    input.PointerUp(900, 900);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(counter->clicks, 0);
    input.PointerDown(900, 900);
    input.PointerUp(300, 175);
    EXPECT_EQ(counter->clicks, 0);
}

TEST_F(Clicks, DisabledOrInactiveButtonsTakeNoClicks) {
    scene.Start();
    // The two refusals are tried one at a time: the button is made interactable again before its
    // object is switched off.
    button->SetInteractable(false);
    input.Click(300, 175);
    button->SetInteractable(true);
    button->Object().SetActive(false);
    input.Click(300, 175);
    EXPECT_EQ(counter->clicks, 0);
}

// The press sound listens to this: a click the button refuses makes no sound.
TEST_F(Clicks, EveryClickTakenIsToldOnTheBusAndARefusedOneIsNot) {
    TestSupport::EventRecorder events(scene.Bus());
    events.Record(Engine::Button::PRESSED_EVENT);
    scene.Start();
    input.Click(300, 175);
    EXPECT_EQ(events.Count(Engine::Button::PRESSED_EVENT), 1);
    button->SetInteractable(false);
    input.Click(300, 175);
    input.Click(900, 900);
    EXPECT_EQ(events.Count(Engine::Button::PRESSED_EVENT), 1);
}

TEST_F(Clicks, TheClickMaskBlocksEverythingUnderItAndTakesTheClick) {
    ShowOverlay();
    scene.Start();
    input.Click(300, 175);
    EXPECT_EQ(counter->clicks, 100);  // the mask's binding, not the button's
    mask->Object().SetActive(false);
    input.Click(300, 175);
    // With the mask hidden the button takes the click: 100 + 1.
    EXPECT_EQ(counter->clicks, 101);
}

TEST_F(Clicks, AButtonAboveTheMaskStillWorks) {
    ShowOverlay();
    Place(scene, "Overlay/Close", Rect{600, 600, 200, 150});
    scene.Add<Engine::Image>("Overlay/Close");
    auto* close = scene.Add<Engine::Button>("Overlay/Close");
    close->onClick.push_back(BindTo(*counter, "Count"));
    scene.Start();
    input.Click(700, 675);
    // A count of 1 also shows that the mask below did not take the same click, which would have
    // added 100.
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(input.HitTest(700, 675).object, &close->Object());
}

TEST_F(Clicks, AnImageOnTopBlocksButALabelLetsClicksThrough) {
    // The cover reaches down to y 160 and so lies over the top 60 units of the button; the clicks
    // at y 120 fall in that strip.
    Place(scene, "Cover", Rect{0, 0, 1080, 160});
    auto* cover = scene.Add<Engine::Image>("Cover");
    scene.Start();
    input.Click(300, 120);
    EXPECT_EQ(counter->clicks, 0);
    // The same image lets clicks through once raycastTarget is off, with no frame needed.
    cover->raycastTarget = false;
    input.Click(300, 120);
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(Clicks, ATogglePassesItsNewStateToBoundMethods) {
    Place(scene, "Screen/Sound", Rect{100, 400, 300, 120});
    auto* toggle = scene.Add<Engine::Toggle>("Screen/Sound");
    toggle->onValueChanged.push_back(BindTo(*counter, "Switched"));
    auto* check = scene.Add<Engine::Image>("Screen/Sound/Check");
    toggle->graphic = check;
    scene.Start();
    input.Click(200, 450);
    EXPECT_TRUE(toggle->isOn);
    EXPECT_TRUE(counter->lastBool);
    EXPECT_TRUE(check->Object().ActiveSelf());
    input.Click(200, 450);
    EXPECT_FALSE(counter->lastBool);
    EXPECT_FALSE(check->Object().ActiveSelf());
    EXPECT_EQ(counter->clicks, 2);
    // Sets the state without calling the bound method, so the count stays at 2.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(counter->clicks, 2);
}

TEST_F(Clicks, AFailingBindingIsLoggedAndTheOthersStillRun) {
    // The empty binding goes first, so the good one runs only if the failure does not end the
    // loop.
    button->onClick.insert(button->onClick.begin(), Engine::Binding{});  // never resolved
    scene.Start();
    input.Click(300, 175);
    EXPECT_EQ(counter->clicks, 1);
    ASSERT_EQ(scene.Errors().size(), 1u);
}

TEST_F(Clicks, PressedAndDisabledLooksTintTheButtonsImage) {
    auto* image = button->Object().GetComponent<Engine::Image>();
    scene.Start();
    input.PointerDown(300, 175);
    EXPECT_EQ(image->DrawColor(), button->pressedColor);
    input.PointerUp(300, 175);
    EXPECT_EQ(image->DrawColor(), button->normalColor);
    button->SetInteractable(false);
    scene.RunFrames(1);
    EXPECT_EQ(image->DrawColor(), button->disabledColor);
}

TEST_F(Clicks, DraggingAListScrollsItInsteadOfClickingTheRowUnderThePointer) {
    Place(scene, "View", Rect{0, 800, 1080, 400});
    auto* scroll = scene.Add<Engine::ScrollRect>("View");
    // The content is 1000 high in a view of 400, so there is room to scroll.
    scroll->content = Place(scene, "View/Content", Rect{0, 800, 1080, 1000});
    Place(scene, "View/Content/Row", Rect{0, 800, 1080, 200});
    auto* row = scene.Add<Engine::Button>("View/Content/Row");
    row->onClick.push_back(BindTo(*counter, "Count"));
    scene.Start();
    Engine::UiLayout::Apply(scene.Ctx());
    input.PointerDown(500, 900);
    input.PointerMove(500, 850);
    input.PointerUp(500, 800);
    EXPECT_EQ(counter->clicks, 0);
    // The pointer went from 900 to 800, so the place of release counts too, not just the move to
    // 850.
    EXPECT_FLOAT_EQ(scroll->Offset(), 100);
    input.Wheel(500, 900, 1);
    // One wheel step adds 120 to the 100 already scrolled.
    EXPECT_FLOAT_EQ(scroll->Offset(), 220);
    // Rows scrolled out of the view cannot be clicked through the space above it.
    Engine::UiLayout::Apply(scene.Ctx());
    // Scrolled by 220, the row lies at y 580 to 780, so the point is inside its rectangle but
    // above the view, which starts at 800. The hit test must cut rows off at the view's edge.
    EXPECT_EQ(input.HitTest(500, 700).selectable, nullptr);
}

}  // namespace
