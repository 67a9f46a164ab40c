// The frost picture comes in as its counter empties, goes as it fills, keeps to the near-death
// effects setting and is gone for good once the game is over.
#include "presentation/FadeInAsRemainingFalls.h"

#include <gtest/gtest.h>

#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "support/TestScene.h"
#include "survival/ToggleBlurSetting.h"

namespace {

using namespace TarnwickGame;

// Puts a full counter of 300, the picture, the setting and the fade in one scene. The fade's
// fields are filled in before t.Start(), so it never runs half wired.
struct FrostScreen {
    explicit FrostScreen(int storedSetting = ToggleBlurSetting::BLUR_ON) {
        // The setting is stored before ToggleBlurSetting is added and started, so each case begins
        // as if the player had chosen it in an earlier run.
        t.GetPrefs().SetInt(ToggleBlurSetting::PREFS_KEY, storedSetting);
        frost = t.Add<MultipleRemaining>("Frost");
        frost->remainingMax = 300;
        frost->remainingCount = 300;
        picture = t.Add<Engine::Image>("Overlay/Ice");
        setting = t.Add<ToggleBlurSetting>("Settings");
        fade = t.Add<FadeInAsRemainingFalls>("Overlay");
        fade->remaining = frost;
        fade->picture = picture;
        fade->strongestAlpha = 0.8f;
        fade->effectSetting = setting;
        t.Start();
    }
    // Runs one frame after the change, because the picture is brought up to date by the fade and
    // not by the counter's setter.
    void ShowAt(int count) {
        frost->SetRemainingCountTo(count);
        t.RunFrames(1);
    }
    bool Shown() const { return picture->Object().ActiveSelf(); }
    float Alpha() const { return picture->color.a; }

    TestSupport::TestScene t;
    MultipleRemaining* frost = nullptr;
    Engine::Image* picture = nullptr;
    ToggleBlurSetting* setting = nullptr;
    FadeInAsRemainingFalls* fade = nullptr;
};

TEST(FadeInAsRemainingFalls, FollowsTheCounterBothWays) {
    struct Step {
        int count;
        bool shown;
        float alpha;
    };
    // Down to nothing and back up: a clear view again once the counter is full.
    const Step steps[] = {{300, false, 0}, {299, true, 0.8f / 300}, {150, true, 0.4f},
                          {0, true, 0.8f}, {75, true, 0.6f},        {300, false, 0}};
    FrostScreen s;
    for (const Step& step : steps) {
        s.ShowAt(step.count);
        EXPECT_EQ(s.Shown(), step.shown) << "at " << step.count;
        EXPECT_NEAR(s.Alpha(), step.alpha, 1e-5) << "at " << step.count;
    }
}

TEST(FadeInAsRemainingFalls, KeepsToTheNearDeathEffectsSetting) {
    struct Case {
        const char* what;
        int stored;
        bool shown;
    };
    const Case cases[] = {
        {"automatic", ToggleBlurSetting::BLUR_AUTO, true},
        {"always on", ToggleBlurSetting::BLUR_ON, true},
        {"switched off", ToggleBlurSetting::BLUR_OFF, false},
    };
    for (const Case& c : cases) {
        FrostScreen s(c.stored);
        // At 100 of 300 the alpha would be about 0.53, so a hidden picture here comes from the
        // setting and not from the counter.
        s.ShowAt(100);
        EXPECT_EQ(s.Shown(), c.shown) << c.what;
    }
}

TEST(FadeInAsRemainingFalls, GoneForGoodOnceTheGameIsOver) {
    FrostScreen s;
    s.ShowAt(100);
    ASSERT_TRUE(s.Shown());
    // No frame runs between the event and the next check, so the picture has to go within the
    // event itself.
    s.t.Bus().Raise("GameOver");
    EXPECT_FALSE(s.Shown());
    // An empty counter would otherwise give the strongest picture, which makes it the hardest test
    // of staying hidden.
    s.ShowAt(0);
    EXPECT_FALSE(s.Shown());
}

}  // namespace
