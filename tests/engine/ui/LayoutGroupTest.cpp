/*
 * Builds small UI trees, lets the layout groups place their children and compares the resulting
 * rectangles. The order matters: objects and group settings come first, then Start, then
 * UiLayout::Apply, and only then are positions read. A change to the tree, such as hiding an item,
 * needs another Apply before it shows.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayout.h"

using Engine::Rect;
using Engine::RectTransform;
using UiTests::Place;

namespace {

class LayoutGroups : public ::testing::Test {
protected:
    void AddItems(const std::string& parent, std::initializer_list<Rect> sizes) {
        int i = 0;
        for (const Rect& r : sizes) {
            items.push_back(Place(scene, parent + "/Item" + std::to_string(i++), r));
        }
    }
    TestSupport::TestScene scene;
    std::vector<RectTransform*> items;
};

TEST_F(LayoutGroups, VerticalStacksActiveChildrenDownWithPaddingAndSpacing) {
    Place(scene, "List", Rect{100, 100, 600, 1000});
    auto* group = scene.Add<Engine::VerticalLayoutGroup>("List");
    group->paddingLeft = 10;
    group->paddingRight = 20;
    group->paddingTop = 30;
    group->spacing = 5;
    AddItems("List", {Rect{0, 0, 50, 100}, Rect{0, 0, 50, 40}, Rect{0, 0, 50, 60}});
    items[1]->Object().SetActive(false);
    scene.Start();
    Engine::UiLayout::Apply(scene.Ctx());
    // x is 100 + 10, y is 100 + 30, and the width is 600 - 10 - 20 = 570 in place of the child's
    // own 50.
    EXPECT_EQ(items[0]->WorldRect(), (Rect{110, 130, 570, 100}));
    // 130 + 100 + 5 = 235: the inactive item takes neither height nor spacing.
    EXPECT_EQ(items[2]->WorldRect(), (Rect{110, 235, 570, 60}));
}

TEST_F(LayoutGroups, HorizontalPlacesAcrossAndCanKeepTheChildrensHeights) {
    Place(scene, "Row", Rect{0, 500, 1000, 200});
    auto* group = scene.Add<Engine::HorizontalLayoutGroup>("Row");
    group->spacing = 10;
    // Leaves each child its own height instead of stretching it to the row's 200.
    group->childControlCross = false;
    AddItems("Row", {Rect{0, 0, 300, 120}, Rect{0, 0, 200, 80}});
    scene.Start();
    Engine::UiLayout::Apply(scene.Ctx());
    EXPECT_EQ(items[0]->WorldRect(), (Rect{0, 500, 300, 120}));
    EXPECT_EQ(items[1]->WorldRect(), (Rect{310, 500, 200, 80}));
}

TEST_F(LayoutGroups, FittingContentInsideAScrollViewClampsTheScroll) {
    Place(scene, "View", Rect{0, 0, 500, 400});
    auto* scroll = scene.Add<Engine::ScrollRect>("View");
    auto* content = Place(scene, "View/Content", Rect{0, 0, 500, 10});
    scroll->content = content;
    auto* group = scene.Add<Engine::VerticalLayoutGroup>("View/Content");
    group->fitContent = true;
    AddItems("View/Content", {Rect{0, 0, 1, 300}, Rect{0, 0, 1, 300}});
    scene.Start();
    Engine::UiLayout::Apply(scene.Ctx());
    EXPECT_FLOAT_EQ(content->Size().y, 600);
    scroll->Wheel(10);  // far past the end
    Engine::UiLayout::Apply(scene.Ctx());
    // The furthest offset is content minus view, 600 - 400 = 200, which puts the second item at
    // 300 - 200 = 100.
    EXPECT_FLOAT_EQ(scroll->Offset(), 200);
    EXPECT_EQ(items[1]->WorldRect(), (Rect{0, 100, 500, 300}));
    scroll->Drag(500);  // far past the top
    EXPECT_FLOAT_EQ(scroll->Offset(), 0);
    // A list that shrinks below the view scrolls back to the top.
    scroll->SetOffset(200);
    // One item of 300 is left in a view of 400, so there is nothing to scroll.
    items[1]->Object().SetActive(false);
    Engine::UiLayout::Apply(scene.Ctx());
    EXPECT_FLOAT_EQ(scroll->Offset(), 0);
}

}  // namespace
