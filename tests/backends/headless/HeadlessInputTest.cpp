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
