// The window's loop on SDL's dummy driver: a still screen is presented once and then costs no
// frames, a changed label is presented once more, and a timer of the game still wakes the loop
// while it sleeps.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "backends/sdl/PlacedImage.h"
#include "backends/sdl/SdlApp.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "support/TestScene.h"

namespace {

using Engine::Rect;

// Asks to be woken at a real time, as the game clock does for its next minute, and notes when it
// was.
class Alarm : public Engine::Component {
public:
    double at = 0.5;
    double rangAt = -1;

protected:
    void Update() override {
        if (rangAt >= 0) {
            return;
        }
        if (Clock().realtimeSinceStartup >= at) {
            rangAt = Clock().realtimeSinceStartup;
        } else {
            WantFrameAt(at);
        }
    }
};

void PushQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

class SdlAppIdle : public ::testing::Test {
protected:
    SdlAppIdle() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SdlTests::PlaceImage(t, "Panel", Rect{0, 0, 1080, 1920})->color = {0.2f, 0.3f, 0.4f, 1};
        auto* object = t.Object("Panel/Label");
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SetWorldRect(Rect{100, 100, 800, 200});
        label = object->AddComponent<Engine::Text>();
        label->SetText("one");
        alarm = t.Add<Alarm>("Alarm");
        alarm->at = 100;
    }
    // Runs the window until the quit at this real second.
    void RunUntil(double seconds) {
        t.Start();
        t.Ctx().Routine().After(seconds, PushQuit);
        Engine::SdlAppOptions options;
        options.contentDir = TARNWICK_CONTENT_DIR;
        app = std::make_unique<Engine::SdlApp>(t.Ctx(), options);
        app->Run();
    }

    TestSupport::TestScene t;
    Engine::Text* label = nullptr;
    Alarm* alarm = nullptr;
    std::unique_ptr<Engine::SdlApp> app;
};

// At 60 frames a second the loop would run some 50 frames in this time.
constexpr int FEW_FRAMES = 15;

TEST_F(SdlAppIdle, AStillScreenIsPresentedOnceAndThenSleeps) {
    RunUntil(0.8);
    EXPECT_EQ(app->FramesPresented(), 1);
    EXPECT_LT(app->FramesRun(), FEW_FRAMES);
}

TEST_F(SdlAppIdle, AChangedLabelIsPresentedOnceMore) {
    t.Ctx().Routine().After(0.3, [this] { label->SetText("two"); });
    RunUntil(0.8);
    EXPECT_EQ(app->FramesPresented(), 2);
    EXPECT_LT(app->FramesRun(), FEW_FRAMES);
}

TEST_F(SdlAppIdle, ATimerWakesTheSleepingLoop) {
    alarm->at = 0.5;
    RunUntil(2.0);
    EXPECT_GE(alarm->rangAt, 0.5);
    // Woken by the timer, not by the quit at the end.
    EXPECT_LT(alarm->rangAt, 2.0);
    EXPECT_EQ(app->FramesPresented(), 1);
    EXPECT_LT(app->FramesRun(), FEW_FRAMES);
}

}  // namespace
