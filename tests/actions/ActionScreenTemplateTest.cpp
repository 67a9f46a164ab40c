// The action screen as the content places it: the template read by the scene loader, then driven
// headless through its own buttons.
#include <gtest/gtest.h>

#include "actions/GenericActionHandler.h"
#include "actions/RegisterActions.h"
#include "backends/headless/HeadlessRunner.h"
#include "core/RegisterCore.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/Text.h"
#include "presentation/CutSceneHandler.h"
#include "presentation/RegisterPresentation.h"

namespace {

using TarnwickGame::GenericActionHandler;

// The handler gets only energy and actionsContainer from this scene; its other references have to
// come from the template. Energy starts at 900, well above the low value of 200.
const char* const SCENE = R"({
  "scene": "actions",
  "objects": [
    { "name": "Stats", "children": [
      { "name": "Energy", "components": [
        { "type": "MultipleRemaining", "remainingCount": 900, "remainingMax": 1000, "lowValue": 200 } ] },
      { "name": "Daylight", "components": [
        { "type": "MultipleRemaining", "remainingCount": 1000, "remainingMax": 1440 } ] } ] },
    { "name": "Clock", "components": [
      { "type": "GameTimeTicks", "daylightRemaining": "Stats/Daylight", "paused": false } ] },
    { "name": "Actions", "components": [ { "type": "RectTransform" } ] },
    { "name": "Overlays", "children": [
      { "name": "ActionScreen", "template": "templates/action_screen.jsonc",
        "components": [ { "type": "GenericActionHandler", "energy": "Stats/Energy",
                          "actionsContainer": "Actions" } ] },
      { "name": "CutScene", "template": "templates/cutscene_panel.jsonc" },
      { "name": "SmallNotification", "template": "templates/small_notification.jsonc" },
      { "name": "Food", "template": "templates/stat_bar.jsonc" } ] }
  ]
})";

// Answers the clock's raises, which the survival model answers in the game.
class ClockSink : public Engine::Component {
public:
    void OnMinutes(int) {}
    void OnHour() {}
};

// Loads the scene through the real loader, runs one frame and looks up the handler. Logged errors
// are gathered along the way, so a test can check that none was reported.
struct LoadedScreens {
    // Declared first because the runner is built on it, and members are destroyed in reverse
    // order, so the context outlives the runner.
    Engine::Context ctx;
    Engine::HeadlessRunner runner{ctx};
    GenericActionHandler* handler = nullptr;
    ClockSink sink;
    std::vector<std::string> errors;

    LoadedScreens() {
        ctx.Logger().SetEchoToStandardError(false);
        // Added before any loading, so errors from loading and from the first frame are caught
        // too.
        ctx.Logger().AddListener([this](const Engine::LogLine& line) {
            if (line.level == Engine::LogLevel::Error) {
                errors.push_back(line.context + ": " + line.message);
            }
        });
        // The scene text names its components by type, so the types must be registered before the
        // loader reads it.
        Engine::RegisterUi(ctx.Types());
        Engine::RegisterAudio(ctx.Types());
        TarnwickGame::RegisterCore(ctx.Types());
        TarnwickGame::RegisterActions(ctx.Types());
        TarnwickGame::RegisterPresentation(ctx.Types());
        Engine::SceneLoader loader(ctx, TARNWICK_CONTENT_DIR);
        auto loaded = loader.LoadText(SCENE, "actions.jsonc");
        // ADD_FAILURE does not stop the run, so every load error is listed, not just the first.
        for (const auto& e : loaded.errors) {
            ADD_FAILURE() << e.ToString();
        }
        // Hooked up before the first frame, so that a clock event raised in that frame already has
        // a listener.
        ctx.Bus().Listen("GameTimeMinutesPassed", &sink, &ClockSink::OnMinutes);
        ctx.Bus().Listen("HourPassed", &sink, &ClockSink::OnHour);
        ctx.SetActiveScene(std::move(loaded.scene));
        runner.RunFrame();
        handler = ctx.ActiveScene()
                      ->FindWithTag("GenericActionHandler")
                      ->GetComponent<GenericActionHandler>();
    }
    // The destructor's body runs before any member is destroyed, so the sink and the error list
    // still exist while the scene unloads.
    ~LoadedScreens() { ctx.UnloadActiveScene(); }

    // Shown and Press use the result without a check, so a path given to them must exist in the
    // loaded scene.
    Engine::SceneObject* At(const char* path) { return ctx.ActiveScene()->Find(path); }
    bool Shown(const char* path) { return At(path)->ActiveInHierarchy(); }
    // Calls the button's click directly, with no pointer position or hit test involved.
    void Press(const char* path) { At(path)->GetComponent<Engine::Button>()->OnPointerClick(); }
};

TEST(ActionScreenTemplate, LoadsAndRunsAnActionToItsResultAndCloses) {
    LoadedScreens s;
    ASSERT_NE(s.handler, nullptr);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(s.errors.empty()) << s.errors.front();
    EXPECT_FALSE(s.Shown("Overlays/ActionScreen/Action"));

    // Hidden first, so that finding the actions visible at the end proves that closing brought
    // them back.
    s.handler->HideActions();
    s.handler->ShowActionUI("收集木材", "我找到了一些干木头。", 60);
    EXPECT_TRUE(s.Shown("Overlays/ActionScreen/Action/Panel/Progress"));
    auto* fill = s.At("Overlays/ActionScreen/Action/Panel/Progress/Track/Fill")
                     ->GetComponent<Engine::Image>();
    EXPECT_EQ(fill->type, Engine::ImageType::Filled);
    // A bar at normal speed fills in 2.5 seconds, so 1.25 is half of it. The later 1.3 makes 2.55,
    // just past the end.
    s.runner.RunSeconds(1.25);
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.02f);
    s.runner.RunSeconds(1.3);
    EXPECT_TRUE(s.Shown("Overlays/ActionScreen/Action/Panel/Result"));
    EXPECT_EQ(s.At("Overlays/ActionScreen/Action/Panel/Result/Text")
                  ->GetComponent<Engine::Text>()
                  ->GetText(),
              "我找到了一些干木头。");

    s.Press("Overlays/ActionScreen/Action/Panel/Result/Close");
    // Closing the action panel is put off to the next frame, so the state is read only after
    // frames have run.
    s.runner.RunFrames(2);
    EXPECT_FALSE(s.Shown("Overlays/ActionScreen/Action"));
    EXPECT_TRUE(s.Shown("Actions"));
    EXPECT_TRUE(s.errors.empty()) << s.errors.front();
}

TEST(ActionScreenTemplate, TappingTheBarSlowsIt) {
    LoadedScreens s;
    s.handler->ShowActionUI("a", "b", 30);
    s.Press("Overlays/ActionScreen/Action/Panel/Progress/Track");
    // An untouched bar would be full after 2.5 seconds; a result still hidden at 3 shows that the
    // tap slowed it.
    s.runner.RunSeconds(3);
    EXPECT_FALSE(s.Shown("Overlays/ActionScreen/Action/Panel/Result"));
}

TEST(ActionScreenTemplate, FailOverlayAndNotificationCloseThroughTheirButtons) {
    LoadedScreens s;
    s.handler->ShowFailScreen("我需要一把刀。");
    EXPECT_TRUE(s.Shown("Overlays/ActionScreen/Fail"));
    // Unlike the action panel, this overlay and the notification are expected to be gone right
    // after the press, with no frame run between.
    s.Press("Overlays/ActionScreen/Fail/Panel/Close");
    EXPECT_FALSE(s.Shown("Overlays/ActionScreen/Fail"));

    s.handler->ShowNotification("天快黑了。");
    s.Press("Overlays/ActionScreen/Notification/Panel/Close");
    EXPECT_FALSE(s.Shown("Overlays/ActionScreen/Notification"));
    EXPECT_TRUE(s.errors.empty()) << s.errors.front();
}

TEST(ActionScreenTemplate, CutScenePanelClosesThroughItsButton) {
    LoadedScreens s;
    auto* cut = s.At("Overlays/CutScene");
    auto* handler = cut->GetComponent<TarnwickGame::CutSceneHandler>();
    ASSERT_NE(handler, nullptr);
    handler->BeginCutscene();
    handler->AddDialogueAfterSeconds("暴风雨来了。", 0.5f);
    handler->EndCutsceneAfterDelay("评估情况", 1);
    // Both delays count from the start of the cutscene: the line comes at 0.5 and the end at 1, so
    // 1.1 is enough. Added together they would reach 1.5.
    s.runner.RunSeconds(1.1);
    EXPECT_TRUE(s.Shown("Overlays/CutScene/Panel/Continue"));
    s.Press("Overlays/CutScene/Panel/Continue");
    EXPECT_FALSE(s.Shown("Overlays/CutScene/Panel"));
}

}  // namespace
