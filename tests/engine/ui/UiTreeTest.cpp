#include "engine/ui/UiTree.h"

#include <gtest/gtest.h>

#include <functional>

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
        scene.Add<Engine::ScrollRect>("Panel/View")->content =
            Place(scene, "Panel/View/List", Rect{100, 300, 600, 600});
        scene.Add<Engine::VerticalLayoutGroup>("Panel/View/List")->fitContent = true;
        for (const char* row : {"A", "B", "C", "D"}) {
            const std::string path = std::string("Panel/View/List/") + row;
            Place(scene, path, Rect{0, 0, 600, 150});
            scene.Add<Engine::Button>(path);
            Place(scene, path + "/Icon", Rect{0, 0, 20, 20});
            scene.Add<Engine::Image>(path + "/Icon")->raycastTarget = false;
        }
        scene.Add<UiTests::ClickCounter>("Game/Stock/Item");
        Place(scene, "Hidden", Rect{0, 0, 1080, 1920});
        scene.Add<Engine::ClickMask>("Hidden");
        scene.Object("Hidden")->SetActive(false);
    }
    // What takes the pointer as the whole walk finds it and as the kept lists do.
    void ExpectSameTargets() {
        Engine::UiLayout::Apply(scene.Ctx());
        std::vector<Engine::UiInput::Target> walked;
        pointer.CollectTargets(walked);
        Engine::UiTree active;
        Engine::UiTree persistent;
        active.Take(scene.GetScene().Root());
        persistent.Take(scene.Ctx().PersistentScene().Root());
        std::vector<Engine::UiInput::Target> kept;
        pointer.CollectTargets(&active, persistent, kept);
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
    Engine::UiInput pointer{scene.Ctx()};
};

TEST(UiTree, TheKeptListFindsWhatTheWholeWalkFinds) {
    struct Case {
        const char* state;
        std::function<void(Screen&)> make;
    };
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

}  // namespace
