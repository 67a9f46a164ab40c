// A button's look follows its state at once, with no frame between, and the button itself has
// no frame step.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "support/TestScene.h"

namespace {

struct ButtonLook : ::testing::Test {
    TestSupport::TestScene scene;
    Engine::Button* button = scene.Add<Engine::Button>("Panel/Button");
    Engine::Image* image = button->Object().AddComponent<Engine::Image>();
};

TEST_F(ButtonLook, FollowsEveryChangeWithoutAFrame) {
    scene.Start();
    EXPECT_EQ(image->DrawColor(), button->normalColor);

    button->SetInteractable(false);
    EXPECT_EQ(image->DrawColor(), button->disabledColor);
    button->SetPressed(true);  // a switched-off button cannot be held down
    EXPECT_EQ(image->DrawColor(), button->disabledColor);

    button->SetInteractable(true);
    EXPECT_EQ(image->DrawColor(), button->normalColor);
    button->SetPressed(true);
    EXPECT_EQ(image->DrawColor(), button->pressedColor);
}

TEST_F(ButtonLook, AHeldButtonHiddenComesBackUnpressed) {
    scene.Start();
    button->SetPressed(true);
    scene.Object("Panel")->SetActive(false);
    scene.Object("Panel")->SetActive(true);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(image->DrawColor(), button->normalColor);
}

TEST_F(ButtonLook, ADisabledButtonSetBeforeTheSceneStartsLooksDisabledAtOnce) {
    button->SetInteractable(false);
    scene.Start();
    EXPECT_EQ(image->DrawColor(), button->disabledColor);
}

// Showing or hiding a panel of buttons does not rebuild the frame order: it holds no frame step.
TEST_F(ButtonLook, ButtonsLeaveTheFrameOrder) {
    scene.Start();
    scene.RunFrames(1);
    const std::uint64_t version = scene.GetScene().StructureVersion();
    scene.Object("Panel")->SetActive(false);
    scene.Object("Panel")->SetActive(true);
    EXPECT_EQ(scene.GetScene().StructureVersion(), version);
}

TEST(ToggleLook, TheCheckmarkAndTheTintFollowTheSwitch) {
    TestSupport::TestScene scene;
    auto* toggle = scene.Add<Engine::Toggle>("Switch");
    auto* image = toggle->Object().AddComponent<Engine::Image>();
    toggle->graphic = scene.Add<Engine::Image>("Switch/Check");
    scene.Start();
    EXPECT_FALSE(toggle->graphic->Object().ActiveSelf());
    toggle->SetIsOn(true);
    EXPECT_TRUE(toggle->graphic->Object().ActiveSelf());
    toggle->SetInteractable(false);
    EXPECT_EQ(image->DrawColor(), toggle->disabledColor);
}

}  // namespace
