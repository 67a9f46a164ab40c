#include "backends/headless/HeadlessInput.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"

using Engine::Rect;
using Engine::Vector2;
using UiTests::Place;

namespace {

// A scroll view 360 high over a list of a 100-high filler, a 100-high button and a long tail,
// so the button's centre lies at (540, 150); and a small picture at the top left that takes the
// pointer, drawn above the list.
struct Screen {
    static constexpr const char* BUTTON = "View/List/Button";

    Screen() : input(scene.Ctx()) {
        Place(scene, "View", Rect{0, 0, 1080, 360});
        view = scene.Add<Engine::ScrollRect>("View");
        view->content = Place(scene, "View/List", Rect{0, 0, 1080, 700});
        auto* list = scene.Add<Engine::VerticalLayoutGroup>("View/List");
        list->childControlCross = true;
        list->fitContent = true;
        filler = Place(scene, "View/List/Filler", Rect{0, 0, 1080, 100});
        Place(scene, BUTTON, Rect{0, 0, 1080, 100});
        scene.Add<Engine::Image>(BUTTON);
        button = scene.Add<Engine::Button>(BUTTON);
        Place(scene, "View/List/Tail", Rect{0, 0, 1080, 600});
        cover = Place(scene, "Cover", Rect{0, 0, 10, 10});
        picture = scene.Add<Engine::Image>("Cover");
    }
    void CoverTheButton() { cover->SetAnchoredPosition(Vector2{535, 145}); }

    TestSupport::TestScene scene;
    Engine::HeadlessInput input;
    Engine::ScrollRect* view = nullptr;
    Engine::RectTransform* filler = nullptr;
    Engine::Button* button = nullptr;
    Engine::RectTransform* cover = nullptr;
    Engine::Image* picture = nullptr;
};

// The answers are kept from one question to the next while nothing is changed, so each change
// that moves what the pointer meets must be seen at the very next question, with no frame between.
TEST(HeadlessInput, AKeptLayoutIsWorkedOutAgainAfterEachChangeOfWhatThePointerMeets) {
    struct Case {
        const char* change;
        std::function<void(Screen&)> before;  // made before the first question
        std::function<void(Screen&)> make;
        bool clickableAfter;
    };
    const Case cases[] = {
        {"a picture moved over it", nullptr, [](Screen& s) { s.CoverTheButton(); }, false},
        {"a picture grown over it", nullptr,
         [](Screen& s) {
             s.cover->SetSizeDelta(Vector2{1080, 1080});
         },
         false},
        {"a picture over it shown",
         [](Screen& s) {
             s.CoverTheButton();
             s.cover->Object().SetActive(false);
         },
         [](Screen& s) { s.cover->Object().SetActive(true); }, false},
        {"the picture over it hidden", [](Screen& s) { s.CoverTheButton(); },
         [](Screen& s) { s.cover->Object().SetActive(false); }, true},
        {"the picture over it switched off", [](Screen& s) { s.CoverTheButton(); },
         [](Screen& s) { s.picture->SetEnabled(false); }, true},
        {"a panel moved over it with a picture inside",
         [](Screen& s) {
             s.cover->Object().SetActive(false);
             Place(s.scene, "Panel", Rect{0, 0, 10, 10});
             s.scene.Add<Engine::RectTransform>("Panel/Picture")->Stretch();
             s.scene.Add<Engine::Image>("Panel/Picture");
         },
         [](Screen& s) {
             Engine::RectTransform::Of(s.scene.Object("Panel"))
                 ->SetAnchoredPosition(Vector2{535, 145});
         },
         false},
        {"its own button switched off", nullptr, [](Screen& s) { s.button->SetEnabled(false); },
         false},
        {"the list above it grown out of the view", nullptr,
         [](Screen& s) {
             s.filler->SetSizeDelta(Vector2{1080, 400});
         },
         false},
        {"the list scrolled past it", nullptr, [](Screen& s) { s.view->SetOffset(300); }, false},
        {"the wheel turned over the list", nullptr,
         [](Screen& s) { s.input.Wheel("View", 300 / s.view->scrollSensitivity); }, false},
        {"the list above it taken away",
         [](Screen& s) {
             s.filler->SetSizeDelta(Vector2{1080, 400});
         },
         [](Screen& s) {
             s.filler->Object().Destroy();
             s.scene.GetScene().ProcessDestroyed();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Screen s;
        if (c.before) {
            c.before(s);
        }
        s.scene.Start();
        ASSERT_EQ(s.input.IsClickable(Screen::BUTTON), !c.clickableAfter);
        ASSERT_EQ(s.input.Pressables().size(), c.clickableAfter ? 0u : 1u);
        c.make(s);
        EXPECT_EQ(s.input.IsClickable(Screen::BUTTON), c.clickableAfter);
        EXPECT_EQ(s.input.Pressables().size(), c.clickableAfter ? 1u : 0u);
        s.scene.RunFrames(2);
        EXPECT_EQ(s.input.IsClickable(Screen::BUTTON), c.clickableAfter) << "frames later";
    }
}

// The objects found by path and the list of what the pointer and the layout look at are kept
// while the tree holds the same objects: each change of the tree must be seen at the very next
// question.
TEST(HeadlessInput, KeptPathsAndListsFollowEachChangeOfTheTree) {
    struct Case {
        const char* change;
        std::function<void(Screen&)> make;
        const char* path;  // asked before and after
        bool foundAfter;
        bool clickableAfter;
    };
    const Case cases[] = {
        {"the button renamed", [](Screen& s) { s.button->Object().SetName("Renamed"); },
         Screen::BUTTON, false, false},
        {"another object renamed to its path",
         [](Screen& s) {
             s.button->Object().SetName("Renamed");
             Engine::SceneObject& filler = s.filler->Object();
             filler.SetName("Button");
             // The filler has no button: what it is at the path is not clicked.
         },
         Screen::BUTTON, true, false},
        {"the button destroyed",
         [](Screen& s) {
             s.button->Object().Destroy();
             s.scene.GetScene().ProcessDestroyed();
         },
         Screen::BUTTON, false, false},
        {"the button moved out of the list",
         [](Screen& s) { s.button->Object().SetParent(s.scene.Object("Cover")->Parent()); },
         Screen::BUTTON, false, false},
        {"a button made at a path asked before",
         [](Screen& s) {
             Place(s.scene, "View/List/Late", Rect{0, 0, 1080, 100});
             s.scene.Add<Engine::Button>("View/List/Late");
             s.scene.Object("View/List/Late")->SetAsFirstSibling();
         },
         "View/List/Late", true, true},
        {"a button added to an object that had none",
         [](Screen& s) { s.scene.Add<Engine::Button>("View/List/Filler"); }, "View/List/Filler",
         true, true},
        {"a cover made over the button",
         [](Screen& s) {
             Place(s.scene, "Late Cover", Rect{0, 0, 1080, 1080});
             s.scene.Add<Engine::Image>("Late Cover");
         },
         Screen::BUTTON, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Screen s;
        s.scene.Start();
        const bool foundBefore = s.input.Find(c.path) != nullptr;
        const bool clickableBefore = s.input.IsClickable(c.path);
        // Asked twice, so that the answers are the kept ones.
        ASSERT_EQ(s.input.Find(c.path) != nullptr, foundBefore);
        ASSERT_EQ(s.input.IsClickable(c.path), clickableBefore);
        c.make(s);
        Engine::SceneObject* found = s.input.Find(c.path);
        EXPECT_EQ(found != nullptr, c.foundAfter);
        EXPECT_EQ(found, s.scene.GetScene().Find(c.path));
        EXPECT_EQ(s.input.IsClickable(c.path), c.clickableAfter);
        s.scene.RunFrames(2);
        EXPECT_EQ(s.input.IsClickable(c.path), c.clickableAfter) << "frames later";
    }
}

// The layout over the kept list of the tree's objects places what was made since the list was
// taken, and leaves out what is hidden or switched off now.
TEST(HeadlessInput, TheLayoutFromTheKeptTreeTakesGroupsAndRowsMadeShownOrHiddenSince) {
    Screen s;
    s.scene.Start();
    s.input.LayOut();
    auto* button = Engine::RectTransform::Of(&s.button->Object());
    EXPECT_FLOAT_EQ(button->WorldRect().y, 100);

    // A new list with two rows, made after the first layout.
    Place(s.scene, "Panel", Rect{0, 1000, 1080, 500});
    s.scene.Add<Engine::VerticalLayoutGroup>("Panel");
    Place(s.scene, "Panel/First", Rect{0, 0, 1080, 40});
    auto* second = Place(s.scene, "Panel/Second", Rect{0, 0, 1080, 40});
    s.input.LayOut();
    EXPECT_FLOAT_EQ(second->WorldRect().y, 1040) << "a list made since";

    Engine::SceneObject* head = s.scene.Object("View/List/Head");
    Place(s.scene, "View/List/Head", Rect{0, 0, 1080, 50});
    head->SetAsFirstSibling();
    s.input.LayOut();
    EXPECT_FLOAT_EQ(button->WorldRect().y, 150) << "a row made above it";
    s.filler->Object().SetActive(false);
    s.input.LayOut();
    EXPECT_FLOAT_EQ(button->WorldRect().y, 50) << "a row above it hidden";
    s.filler->Object().SetActive(true);
    s.input.LayOut();
    EXPECT_FLOAT_EQ(button->WorldRect().y, 150) << "shown again";
    s.scene.Object("View/List")->GetComponent<Engine::VerticalLayoutGroup>()->SetEnabled(false);
    head->SetActive(false);
    s.input.LayOut();
    EXPECT_FLOAT_EQ(button->WorldRect().y, 150) << "a switched-off list places nothing";
    s.scene.Object("Panel")->SetActive(false);
    s.scene.Object("Panel/First")->SetActive(false);
    s.scene.Object("Panel")->SetActive(true);
    s.input.LayOut();
    EXPECT_FLOAT_EQ(second->WorldRect().y, 1000) << "the new list shown again, a row hidden";
}

TEST(HeadlessInput, FramesThatMoveNothingKeepTheLayoutsVersion) {
    Screen s;
    s.scene.Start();
    s.input.LayOut();
    const std::uint64_t laidOut = s.scene.GetScene().LayoutVersion();
    s.scene.RunFrames(3);
    s.input.LayOut();
    EXPECT_EQ(s.scene.GetScene().LayoutVersion(), laidOut)
        << "a second layout of an unchanged tree places nothing anew";
    s.filler->SetSizeDelta(s.filler->SizeDelta());
    EXPECT_EQ(s.scene.GetScene().LayoutVersion(), laidOut) << "setting a value it has is no change";
}

}  // namespace
