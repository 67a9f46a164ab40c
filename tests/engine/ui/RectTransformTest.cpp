/*
 * Checks how anchors, pivot, position and size delta turn into a rectangle on the canvas, with y
 * growing downwards. Placement runs from parent to child: the anchors pick a point or a span in
 * the parent's rectangle, the size delta is added to that span, and the pivot is set off from the
 * anchors by the anchored position. A table covers the plain placements. The later tests cover a
 * missing rectangle parent, setting a size outright, and moving an object to another parent.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "support/TestScene.h"

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;

namespace {

// One row of child settings and the canvas rectangle they must give; the name appears only in the
// failure message.
struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;
};

class RectTransformPlacement : public ::testing::TestWithParam<PlacementCase> {};

// The panel has its anchors and pivot at the top left, so it covers x 100 to 500 and y 200 to
// 1000. The expected rectangles of the table are worked out from those edges, so a change to the
// panel means working out each row again.
TEST_P(RectTransformPlacement, PlacesThePivotRelativeToTheAnchors) {
    const PlacementCase& c = GetParam();
    TestSupport::TestScene scene;
    auto* parent = scene.Add<RectTransform>("Panel");
    parent->SetAnchorMin(Vector2{0, 0});
    parent->SetAnchorMax(Vector2{0, 0});
    parent->SetPivot(Vector2{0, 0});
    parent->SetAnchoredPosition(Vector2{100, 200});
    parent->SetSizeDelta(Vector2{400, 800});
    auto* child = scene.Add<RectTransform>("Panel/Child");
    child->SetAnchorMin(c.anchorMin);
    child->SetAnchorMax(c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetAnchoredPosition(c.position);
    child->SetSizeDelta(c.size);
    EXPECT_EQ(child->WorldRect(), c.expected) << c.name;
}

// Centred: the anchor point is 100 + 400 / 2 = 300 by 200 + 800 / 2 = 600, and half the child's
// size comes off, giving 250 by 575. Bottom right: 500 - 10 - 100 = 390 and 1000 - 10 - 50 = 940.
// With a margin, the size delta of -40 shrinks the 400 by 800 span to 360 by 760, 20 units in on
// each side. The tests are named by index, because GoogleTest does not accept the spaces and
// commas of the row names in a test name.
INSTANTIATE_TEST_SUITE_P(Cases, RectTransformPlacement,
                         ::testing::Values(PlacementCase{"centred",
                                                         {0.5f, 0.5f},
                                                         {0.5f, 0.5f},
                                                         {0.5f, 0.5f},
                                                         {0, 0},
                                                         {100, 50},
                                                         Rect{250, 575, 100, 50}},
                                           PlacementCase{"top left pivot at the top left",
                                                         {0, 0},
                                                         {0, 0},
                                                         {0, 0},
                                                         {10, 20},
                                                         {100, 50},
                                                         Rect{110, 220, 100, 50}},
                                           PlacementCase{
                                               "bottom right, pivot at its own bottom right",
                                               {1, 1},
                                               {1, 1},
                                               {1, 1},
                                               {-10, -10},
                                               {100, 50},
                                               Rect{390, 940, 100, 50}},
                                           PlacementCase{"stretched with a margin",
                                                         {0, 0},
                                                         {1, 1},
                                                         {0.5f, 0.5f},
                                                         {0, 0},
                                                         {-40, -40},
                                                         Rect{120, 220, 360, 760}},
                                           PlacementCase{"stretched across the top, fixed height",
                                                         {0, 0},
                                                         {1, 0},
                                                         {0.5f, 0},
                                                         {0, 30},
                                                         {0, 120},
                                                         Rect{100, 230, 400, 120}}),
                         [](const auto& info) { return std::to_string(info.index); });

// "Plain" is given no RectTransform, so the stretched child has to fill the whole canvas of 1080
// by 1920.
TEST(RectTransform, WithoutARectParentTheCanvasIsThePlacement) {
    TestSupport::TestScene scene;
    auto* rect = scene.Add<RectTransform>("Plain/Full");
    rect->Stretch();
    // The extra brackets keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(rect->WorldRect(), (Rect{0, 0, 1080, 1920}));
}

// The anchors span half the bar's width, so size and size delta differ here. With a bar of 600 by
// 50 the span is 300 by 50, and SetSize(200, 30) needs a delta of -100 by -20, with the anchors
// left as they were.
TEST(RectTransform, SetSizeKeepsTheAnchorsAndGivesThatSize) {
    TestSupport::TestScene scene;
    auto* parent = scene.Add<RectTransform>("Bar");
    parent->SetSizeDelta(Vector2{600, 50});
    auto* fill = scene.Add<RectTransform>("Bar/Fill");
    fill->SetAnchorMin(Vector2{0, 0});
    fill->SetAnchorMax(Vector2{0.5f, 1});
    fill->SetSize(200, 30);
    EXPECT_FLOAT_EQ(fill->Size().x, 200);
    EXPECT_FLOAT_EQ(fill->Size().y, 30);
    EXPECT_EQ(fill->AnchorMax(), (Vector2{0.5f, 1}));
}

TEST(RectTransform, ReparentingKeepsTheScreenPlacementOrTheLocalNumbers) {
    // Each round builds its own scene, since reparenting changes the tree.
    for (bool keepWorld : {true, false}) {
        TestSupport::TestScene scene;
        auto* a = scene.Add<RectTransform>("A");
        a->AnchorAt(Vector2{0, 0});
        a->SetAnchoredPosition(Vector2{0, 0});
        a->SetSizeDelta(Vector2{500, 500});
        auto* b = scene.Add<RectTransform>("B");
        b->AnchorAt(Vector2{0, 0});
        b->SetAnchoredPosition(Vector2{300, 700});
        b->SetSizeDelta(Vector2{200, 200});
        auto* item = scene.Add<RectTransform>("A/Item");
        item->SetAnchorMin(Vector2{0, 0});
        item->SetAnchorMax(Vector2{1, 0});
        item->SetPivot(Vector2{0, 0});
        item->SetAnchoredPosition(Vector2{10, 10});
        item->SetSizeDelta(Vector2{-20, 100});
        scene.Start();
        const Rect before = item->WorldRect();
        const Vector2 localBefore = item->AnchoredPosition();
        item->Object().SetParent(scene.Object("B"), keepWorld);
        if (keepWorld) {
            EXPECT_EQ(item->WorldRect(), before);
        } else {
            EXPECT_EQ(item->AnchoredPosition(), localBefore);
            // The local numbers now apply to B: the corner is 300 + 10 by 700 + 10, and the width
            // is B's 200 - 20 = 180, where under A it was 500 - 20 = 480.
            EXPECT_EQ(item->WorldRect(), (Rect{310, 710, 180, 100}));
        }
    }
}

}  // namespace
