// The crafting screen's browser and its strip: the card in view after set-up, the scroll buttons
// at either end, the note while the recipe in view cannot be made, the strip sliding a step a
// frame onto its target, and the labels each card shows.
#include "inventory/CurrentlySelectedCraftingRecipe.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "inventory/CraftingContentScroller.h"
#include "inventory/CraftingSceneKit.h"

namespace {

using CraftingTest::CraftingScene;
using TarnwickGame::CraftingContentScroller;
using TarnwickGame::CurrentlySelectedCraftingRecipe;

class Browsing : public ::testing::Test, public CraftingScene {
protected:
    CurrentlySelectedCraftingRecipe* Browser() {
        return s.Get<CurrentlySelectedCraftingRecipe>("Screen");
    }
    CraftingContentScroller* Scroller() { return s.Get<CraftingContentScroller>("Screen"); }
    Engine::RectTransform* Strip() { return s.Get<Engine::RectTransform>("Screen/Strip"); }
    // Which scroll buttons are shown: "<", ">", "<>" or "".
    std::string Buttons() {
        return std::string(s.Shown("Screen/Left") ? "<" : "") +
               (s.Shown("Screen/Right") ? ">" : "");
    }
    TarnwickGame::CraftingRecipe* Selected() { return Handler()->selectedcraftingRecipe; }
};

TEST_F(Browsing, StartsAtTheFirstCardAndStepsToEitherEnd) {
    EXPECT_EQ(Browser()->indexMax, 2);
    EXPECT_EQ(Selected(), Recipe("Spear"));
    EXPECT_EQ(Browser()->currentlySelectedRecipe, Recipe("Spear"));
    EXPECT_EQ(Buttons(), ">");

    Browser()->SelectNext();
    EXPECT_EQ(Selected(), Recipe("Bandage"));
    EXPECT_EQ(Buttons(), "<>");
    Browser()->SelectNext();
    EXPECT_EQ(Selected(), Recipe("Kindling"));
    EXPECT_EQ(Buttons(), "<");
    Browser()->SelectNext();  // past the end: nothing moves
    EXPECT_EQ(Browser()->indexOfSelectedRecipe, 2);
    EXPECT_EQ(Scroller()->targetX, -2160);

    Browser()->SelectPrevious();
    Browser()->SelectPrevious();
    Browser()->SelectPrevious();
    EXPECT_EQ(Selected(), Recipe("Spear"));
    EXPECT_EQ(Buttons(), ">");
    EXPECT_EQ(Scroller()->targetX, 0);
}

TEST_F(Browsing, TheNoteShowsExactlyWhileTheRecipeInViewCannotBeMade) {
    EXPECT_FALSE(s.Shown("Screen/Disabled"));
    SetItem("Wood", 1);
    Browser()->UpdateCurrentlySelectedRecipe();
    EXPECT_TRUE(s.Shown("Screen/Disabled"));
    Browser()->SelectNext();  // two cloth make a bandage
    EXPECT_FALSE(s.Shown("Screen/Disabled"));
}

TEST(BrowsingOneCard, ShowsTheRightButtonThatChangesNothing) {
    CraftingScene t(false);
    Engine::SceneObject* strip = t.s.At("Screen/Strip");
    t.s.At("Screen/Strip/Bandage")->SetParent(t.s.At("Actions"), false);
    t.s.At("Screen/Strip/Kindling")->SetParent(t.s.At("Actions"), false);
    ASSERT_EQ(strip->ChildCount(), 1u);
    t.SetUp();
    auto* browser = t.s.Get<CurrentlySelectedCraftingRecipe>("Screen");
    EXPECT_EQ(browser->indexMax, 0);
    EXPECT_TRUE(t.s.Shown("Screen/Right"));
    EXPECT_FALSE(t.s.Shown("Screen/Left"));
    browser->SelectNext();
    EXPECT_EQ(browser->indexOfSelectedRecipe, 0);
    EXPECT_EQ(t.Handler()->selectedcraftingRecipe, t.Recipe("Spear"));
    EXPECT_TRUE(t.s.Shown("Screen/Right"));
}

TEST_F(Browsing, TheStripSlidesAStepAFrameAndSnapsOntoItsTarget) {
    EXPECT_EQ(Scroller()->GetScrollTreshold(), 90);
    Browser()->SelectNext();
    EXPECT_FALSE(Scroller()->reachedTarget);
    s.runner.RunFrame();
    EXPECT_EQ(Strip()->AnchoredPosition().x, -100);
    int frames = 1;
    while (!Scroller()->reachedTarget && frames < 100) {
        s.runner.RunFrame();
        ++frames;
    }
    // Ten steps of 100 reach -1000, within 90 of -1080: the eleventh frame snaps.
    EXPECT_EQ(frames, 11);
    EXPECT_EQ(Strip()->AnchoredPosition().x, -1080);
    EXPECT_EQ(Strip()->AnchoredPosition().y, 0);
}

TEST_F(Browsing, TheTargetStaysOnTheStrip) {
    // Three cards of 1000 with 80 between and 40 at either side: 3240 wide.
    Scroller()->ScrollLeft();
    EXPECT_EQ(Scroller()->targetX, 0);
    for (int i = 0; i < 5; ++i) {
        Scroller()->ScrollRight();
    }
    EXPECT_EQ(Scroller()->targetX, 1080 - 3240);
}

TEST_F(Browsing, ACardWritesTheRecipeOnceAndFollowsTheStock) {
    EXPECT_EQ(Card("Spear", "Title"), "制作 WOODEN SPEAR");
    EXPECT_EQ(Card("Spear", "Description"), "削尖的木棍。");
    EXPECT_EQ(Card("Spear", "Requires"), "要求: 1 小刀, 2 木柴");
    EXPECT_EQ(Card("Spear", "Time"), "90 分钟");
    EXPECT_EQ(Card("Spear", "Have"), "我有: 1 小刀, 3 木柴");
    EXPECT_EQ(Card("Spear", "Weight"), "占用空间: 2");
    EXPECT_EQ(Card("Spear", "Held"), "");
    EXPECT_EQ(Card("Kindling", "Weight"), "占用空间: 0");  // a negative space counts as none

    SteerAttempt(false, 0, 1);
    Handler()->CraftRecipe();
    Browser()->UpdateCurrentlySelectedRecipe();
    EXPECT_EQ(Card("Spear", "Have"), "我有: 1 小刀, 1 木柴");
    EXPECT_EQ(Card("Spear", "Held"), "已在库存中 (1)");
    EXPECT_EQ(Card("Spear", "Requires"), "要求: 1 小刀, 2 木柴");
}

}  // namespace
