/*
 * Checks the kept interface list, UiTree, against two references: a walk of the whole scene by
 * UiInput, and a list built from nothing. Screen builds the scene both tests start from, and each
 * case gets a new one, so no change leaks into the next case. The first test puts the scene in a
 * state and compares the pointer targets found either way. The second keeps one UiTree through a
 * series of scene changes, takes it again after each and compares it field by field with a new
 * one.
 */
#include "engine/ui/UiTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLayout.h"

using Engine::Rect;
using UiTests::Place;

namespace {

// A screen with what the kept list must get right: a group without a rectangle between a panel
// and its buttons, a scroll view clipping a list, a label and a picture that let the pointer
// through, a game object holding no interface at all, and a hidden panel.
struct Screen {
    Screen() {
        Place(scene, "Panel", Rect{100, 100, 800, 800});
        scene.Add<Engine::Image>("Panel");
        scene.Object("Panel/Group");  // no RectTransform: its children are placed in the panel
        Place(scene, "Panel/Group/Ok", Rect{0, 0, 100, 100});
        scene.Add<Engine::Button>("Panel/Group/Ok");
        Place(scene, "Panel/Group/Label", Rect{0, 0, 800, 50});
        scene.Add<Engine::Text>("Panel/Group/Label");
        Place(scene, "Panel/View", Rect{100, 300, 600, 200});
        // The list is placed 600 high in a view 200 high, so part of it lies outside the clip and
        // there is something to scroll.
        scene.Add<Engine::ScrollRect>("Panel/View")->content =
            Place(scene, "Panel/View/List", Rect{100, 300, 600, 600});
        scene.Add<Engine::VerticalLayoutGroup>("Panel/View/List")->fitContent = true;
        for (const char* row : {"A", "B", "C", "D"}) {
            const std::string path = std::string("Panel/View/List/") + row;
            // Every row is placed at the same rectangle. Stacking them is left to the list's
            // layout group, so where a row ends up depends on a layout having run.
            Place(scene, path, Rect{0, 0, 600, 150});
            scene.Add<Engine::Button>(path);
            Place(scene, path + "/Icon", Rect{0, 0, 20, 20});
            // The icon is a child of the row's button but lets the pointer through, so it must
            // stay out of the targets until a case below switches this on for row C.
            scene.Add<Engine::Image>(path + "/Icon")->raycastTarget = false;
        }
        // This branch also gives the second test somewhere outside the panel to move a row to and
        // back from.
        scene.Add<UiTests::ClickCounter>("Game/Stock/Item");
        Place(scene, "Hidden", Rect{0, 0, 1080, 1920});
        scene.Add<Engine::ClickMask>("Hidden");
        scene.Object("Hidden")->SetActive(false);
    }
    // What takes the pointer as the whole walk finds it and as the kept lists do.
    void ExpectSameTargets() {
        // The states are set after the scene starts, so the layout is applied here, before either
        // collection, and both read the same placed rectangles.
        Engine::UiLayout::Apply(scene.Ctx());
        std::vector<Engine::UiInput::Target> walked;
        pointer.CollectTargets(walked);
        // The pointer looks at two scenes, the active and the persistent one, and each needs a
        // list of its own taken from its root.
        Engine::UiTree active;
        Engine::UiTree persistent;
        active.Take(scene.GetScene().Root());
        persistent.Take(scene.Ctx().PersistentScene().Root());
        std::vector<Engine::UiInput::Target> kept;
        pointer.CollectTargets(&active, persistent, kept);
        // The loop indexes both results by one count, so differing sizes must stop here. Comparing
        // position by position also holds the two to the same order, not just the same set.
        ASSERT_EQ(kept.size(), walked.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            SCOPED_TRACE(walked[i].object->Path());
            EXPECT_EQ(kept[i].object, walked[i].object);
            EXPECT_EQ(kept[i].rect, walked[i].rect);
            EXPECT_EQ(kept[i].clip, walked[i].clip);
            EXPECT_EQ(kept[i].isMask, walked[i].isMask);
        }
    }

    TestSupport::TestScene scene;
    // Must stay declared after the scene: members are constructed in the order of declaration, and
    // this one is built from the scene's context.
    Engine::UiInput pointer{scene.Ctx()};
};

TEST(UiTree, TheKeptListFindsWhatTheWholeWalkFinds) {
    struct Case {
        const char* state;
        std::function<void(Screen&)> make;
    };
    // A null function makes an empty std::function, which the loop tests for and skips, so the
    // first case compares the screen untouched.
    const Case cases[] = {
        {"as made", nullptr},
        {"the list scrolled",
         [](Screen& s) {
             s.scene.Object("Panel/View")->GetComponent<Engine::ScrollRect>()->SetOffset(200);
         }},
        {"the hidden mask shown", [](Screen& s) { s.scene.Object("Hidden")->SetActive(true); }},
        {"the group without a rectangle hidden",
         [](Screen& s) { s.scene.Object("Panel/Group")->SetActive(false); }},
        {"a row hidden", [](Screen& s) { s.scene.Object("Panel/View/List/B")->SetActive(false); }},
        {"a button switched off",
         [](Screen& s) {
             s.scene.Object("Panel/Group/Ok")->GetComponent<Engine::Button>()->SetEnabled(false);
         }},
        {"the label made a target",
         [](Screen& s) {
             s.scene.Object("Panel/Group/Label")->GetComponent<Engine::Text>()->raycastTarget =
                 true;
         }},
        {"an icon made a target",
         [](Screen& s) {
             s.scene.Object("Panel/View/List/C/Icon")
                 ->GetComponent<Engine::Image>()
                 ->raycastTarget = true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Screen s;
        s.scene.Start();
        if (c.make) {
            c.make(s);
        }
        s.ExpectSameTargets();
    }
}

// The same list, field by field: the order of the nodes, what each holds and where its runs
// begin, so that a layout and a hit test over either find the same.
void ExpectSameList(const Engine::UiTree& followed, const Engine::UiTree& fresh) {
    const auto& a = followed.Nodes();
    const auto& b = fresh.Nodes();
    // A failed ASSERT leaves only this function, so the caller goes on to its later steps and a
    // broken list may fail again there.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(b[i].object->Path());
        EXPECT_EQ(a[i].object, b[i].object);
        EXPECT_EQ(a[i].transform, b[i].transform);
        // These fields are compared by value between two separate lists, so none may hold an
        // address inside its own list. They also catch a retaken list that has the right objects
        // in the right order but kept stale run starts or counts.
        EXPECT_EQ(a[i].parent, b[i].parent);
        EXPECT_EQ(a[i].end, b[i].end);
        EXPECT_EQ(a[i].firstPart, b[i].firstPart);
        EXPECT_EQ(a[i].partCount, b[i].partCount);
        EXPECT_EQ(a[i].firstTaker, b[i].firstTaker);
        EXPECT_EQ(a[i].takerCount, b[i].takerCount);
        EXPECT_EQ(a[i].firstPlacer, b[i].firstPlacer);
        EXPECT_EQ(a[i].placerEnd, b[i].placerEnd);
        EXPECT_EQ(a[i].clips, b[i].clips);
    }
    // Generic so that one check serves all three lists. Its ASSERT returns only from the lambda,
    // so a size mismatch in one list does not keep the others from being compared.
    const auto sameParts = [](const auto& x, const auto& y) {
        ASSERT_EQ(x.size(), y.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_EQ(x[i].component, y[i].component) << i;
            EXPECT_EQ(x[i].kind, y[i].kind) << i;
        }
    };
    sameParts(followed.Parts(), fresh.Parts());
    sameParts(followed.Takers(), fresh.Takers());
    sameParts(followed.Placers(), fresh.Placers());
}

// The followed list lives through all the steps of a case, so an error left by one take can show
// up in a later one. That is why several cases change something and then put it back.
TEST(UiTree, AListTakenAgainAfterAChangeIsTheListTakenAfresh) {
    using Step = std::function<void(Screen&)>;
    const auto move = [](const char* what, const char* to) {
        // Captured by value because the step runs after this call has returned. The paths are
        // looked up only when the step runs, so a second move must name the row where the first
        // one left it, such as Panel/Group/B.
        return [=](Screen& s) { s.scene.Object(what)->SetParent(s.scene.Object(to)); };
    };
    const auto destroy = [](const char* what) {
        return [=](Screen& s) {
            s.scene.Object(what)->Destroy();
            // The removal is carried out before the step ends, so the list is next taken of a tree
            // without the object.
            s.scene.GetScene().ProcessDestroyed();
        };
    };
    struct Case {
        const char* change;
        std::vector<Step> steps;  // the list is taken again after each
    };
    const Case cases[] = {
        {"a row added to the list", {[](Screen& s) {
             Place(s.scene, "Panel/View/List/E", Rect{0, 0, 600, 150});
             s.scene.Add<Engine::Button>("Panel/View/List/E");
         }}},
        {"a game object made", {[](Screen& s) { s.scene.Object("Game/Stock/Other"); }}},
        {"a picture added to two rows at once", {[](Screen& s) {
             // Both rows change between two takes while B, between them, stays as it was, so one
             // take has to cope with two separate changes.
             s.scene.Add<Engine::Image>("Panel/View/List/A/Mark");
             s.scene.Add<Engine::Image>("Panel/View/List/C/Mark");
         }}},
        {"a row destroyed", {destroy("Panel/View/List/B")}},
        {"the first and the last of the list destroyed",
         {destroy("Panel/View/List/A"), destroy("Panel/View/List/D")}},
        {"a row destroyed and another made in its place", {[](Screen& s) {
             s.scene.Object("Panel/View/List/C")->Destroy();
             // The old row has to be gone before the same path is used again, or the new pieces
             // could land on the object being destroyed.
             s.scene.GetScene().ProcessDestroyed();
             Place(s.scene, "Panel/View/List/C", Rect{0, 0, 600, 150});
             s.scene.Add<Engine::Text>("Panel/View/List/C");
         }}},
        {"a row moved to the panel's group, then back",
         {move("Panel/View/List/B", "Panel/Group"), move("Panel/Group/B", "Panel/View/List")}},
        {"a row moved under a game object, then back",
         {move("Panel/View/List/C", "Game/Stock"), move("Game/Stock/C", "Panel/View/List")}},
        {"the group moved under a row", {move("Panel/Group", "Panel/View/List/D")}},
        {"a row made first, then last",
         {[](Screen& s) { s.scene.Object("Panel/View/List/C")->SetAsFirstSibling(); },
          [](Screen& s) { s.scene.Object("Panel/View/List/C")->SetAsLastSibling(); }}},
        {"a game object given a picture",
         {[](Screen& s) { s.scene.Add<Engine::Image>("Game/Stock/Item"); }}},
        {"a row given a layout group",
         {[](Screen& s) { s.scene.Add<Engine::VerticalLayoutGroup>("Panel/View/List/A"); }}},
        {"a panel hidden and shown, a button switched off",
         {[](Screen& s) { s.scene.Object("Panel/Group")->SetActive(false); },
          [](Screen& s) { s.scene.Object("Panel/Group")->SetActive(true); },
          [](Screen& s) {
              s.scene.Object("Panel/Group/Ok")->GetComponent<Engine::Button>()->SetEnabled(false);
          }}},
        {"a row renamed", {[](Screen& s) { s.scene.Object("Panel/View/List/A")->SetName("Z"); }}},
        {"a panel moved in from the persistent scene", {[](Screen& s) {
             // The overlay is built whole under the persistent root and only then moved, so the
             // list meets a ready-made subtree that was never part of the scene it follows.
             Engine::SceneObject* root = &s.scene.Ctx().PersistentScene().Root();
             Engine::SceneObject* overlay = root->CreateChild("Overlay");
             overlay->AddComponent<Engine::RectTransform>();
             overlay->CreateChild("Close")->AddComponent<Engine::Button>();
             overlay->SetParent(s.scene.Object("Panel"));
         }}},
        {"the scene emptied", {[](Screen& s) { s.scene.GetScene().Unload(); }}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Screen s;
        s.scene.Start();
        // This reference is used after every step, including the one that unloads the scene, so
        // the root object must outlive the scene's contents.
        Engine::SceneObject& root = s.scene.GetScene().Root();
        Engine::UiTree followed;
        // Taken once before any step; without this the first comparison would be between two lists
        // both made from nothing.
        followed.Take(root);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            c.steps[i](s);
            followed.Take(root);
            Engine::UiTree fresh;
            fresh.Take(root);
            ExpectSameList(followed, fresh);
        }
        // The same list then taken of another tree copies nothing of this one.
        Engine::SceneObject& other = s.scene.Ctx().PersistentScene().Root();
        followed.Take(other);
        Engine::UiTree fresh;
        fresh.Take(other);
        ExpectSameList(followed, fresh);
    }
}

}  // namespace
