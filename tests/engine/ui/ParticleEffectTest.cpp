// The falling streaks: they fill the rectangle as they start, fall along their slant at their
// depth's speed, come back at the top while playing and fall out after a stop, ask for frames
// only while something falls, and never touch the game's random draws.
#include "engine/ui/ParticleEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Context.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Wakeups.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestScene.h"

namespace {

using Engine::ParticleEffect;
using Engine::RectTransform;

constexpr float WIDTH = 1080;
constexpr float HEIGHT = 720;

// A scene with one effect of 40 streaks over a rectangle of WIDTH by HEIGHT, stepped at 30 frames
// a second. It is started but not playing, so each test decides when the rain begins.
struct Shower {
    TestSupport::TestScene t;
    ParticleEffect* effect = nullptr;

    explicit Shower(float slant = 10) {
        auto* area = t.Add<RectTransform>("Picture/Rain");
        // With both anchors on the same point the size delta is the full size, not an addition to
        // the parent's.
        area->SetAnchorMin(Engine::Vector2{0, 0});
        area->SetAnchorMax(Engine::Vector2{0, 0});
        area->SetPivot(Engine::Vector2{0, 0});
        area->SetSizeDelta(Engine::Vector2{WIDTH, HEIGHT});
        effect = t.Add<ParticleEffect>("Picture/Rain");
        effect->count = 40;
        effect->slant = slant;
        t.Runner().SetStep(1.0 / 30);
        t.Start();
    }
    // Streaks that are not falling stay as inactive children, so the active ones are those on
    // screen, in child order.
    std::vector<RectTransform*> Falling() const {
        std::vector<RectTransform*> shown;
        for (const auto& child : effect->Object().Children()) {
            if (child->ActiveSelf()) {
                shown.push_back(child->GetComponent<RectTransform>());
            }
        }
        return shown;
    }
    bool WantsFrames() { return t.Ctx().NextFrameWanted() == Engine::Wakeups::NEXT_FRAME; }
};

TEST(ParticleEffect, StillUntilPlayedThenTheWholeRectangleRainsAtOnce) {
    Shower s;
    s.t.RunFrames(3);
    EXPECT_TRUE(s.Falling().empty());
    EXPECT_FALSE(s.WantsFrames()) << "nothing falls: the window may sleep";

    s.effect->Play();
    s.t.RunFrames(1);
    const auto falling = s.Falling();
    ASSERT_EQ(falling.size(), 40u);
    EXPECT_EQ(s.effect->AliveCount(), 40);
    EXPECT_TRUE(s.WantsFrames());
    // Spread over the height at the start, not a line of streaks along the top edge.
    int inLowerHalf = 0;
    for (RectTransform* streak : falling) {
        const float length = streak->SizeDelta().y;
        EXPECT_GE(length, s.effect->minLength);
        EXPECT_LE(length, s.effect->maxLength);
        EXPECT_FLOAT_EQ(streak->SizeDelta().x, s.effect->width);
        EXPECT_FLOAT_EQ(streak->rotation, 10);
        EXPECT_GE(streak->AnchoredPosition().y, 0);
        // A streak may lie below the rectangle by up to its own length before it counts as fallen
        // out.
        EXPECT_LE(streak->AnchoredPosition().y, HEIGHT + length);
        inLowerHalf += streak->AnchoredPosition().y > HEIGHT / 2 ? 1 : 0;
        EXPECT_FALSE(streak->Object().GetComponent<Engine::Image>()->raycastTarget)
            << "rain must not swallow the clicks on the picture";
    }
    // Loose bounds, since the start positions are random: about half of the 40 streaks are
    // expected in the lower half, and a line along the top edge would give none.
    EXPECT_GT(inLowerHalf, 5);
    EXPECT_LT(inLowerHalf, 35);
}

TEST(ParticleEffect, EachStreakFallsAlongItsSlantAtItsDepthsSpeed) {
    for (const float slant : {10.0f, -10.0f, 0.0f}) {
        SCOPED_TRACE(slant);
        Shower s(slant);
        s.effect->Play();
        s.t.RunFrames(1);
        std::vector<Engine::Vector2> before;
        // Streaks are paired by position in this list across the two frames. That works because
        // the streaks keep their child order and a fallen one restarts while playing, so none
        // drops out.
        for (RectTransform* streak : s.Falling()) {
            before.push_back(streak->AnchoredPosition());
        }
        s.t.RunFrames(1);
        const auto after = s.Falling();
        ASSERT_EQ(after.size(), before.size());
        const float radians = slant * std::numbers::pi_v<float> / 180;
        int fast = 0;
        for (std::size_t i = 0; i < after.size(); ++i) {
            const float dx = after[i]->AnchoredPosition().x - before[i].x;
            const float dy = after[i]->AnchoredPosition().y - before[i].y;
            if (dy < 0) {
                continue;  // came back at the top this frame
            }
            // One frame lasts 1/30 second, so the distance times 30 is the speed per second.
            const float speed = std::hypot(dx, dy) * 30;
            EXPECT_GE(speed, s.effect->minSpeed - 1);
            EXPECT_LE(speed, s.effect->maxSpeed + 1);
            // The sideways drift follows from the fall: at a slant of 10 degrees, 60 units down go
            // with about 10.6 across, and at 0 there is none.
            EXPECT_NEAR(dx, dy * std::tan(radians), 0.01f);
            // Near streaks (long ones) fall fast: speed and length follow one depth.
            const float depth = (after[i]->SizeDelta().y - s.effect->minLength) /
                                (s.effect->maxLength - s.effect->minLength);
            EXPECT_NEAR(speed, s.effect->SpeedAt(depth), 1);
            fast += speed > 1700 ? 1 : 0;
        }
        // Makes sure that the loop saw quick streaks too, and did not pass by skipping them all as
        // restarted.
        EXPECT_GT(fast, 0);
    }
}

TEST(ParticleEffect, AStopLetsTheStreaksInTheAirFallOutAndThenAsksNoMoreFrames) {
    Shower s;
    s.effect->Play();
    // Long enough for streaks to fall out and start again, so the count of 40 shows that they are
    // reused.
    s.t.RunSeconds(2);
    EXPECT_EQ(s.effect->AliveCount(), 40) << "while playing, fallen streaks start again";
    s.effect->Stop();
    EXPECT_FALSE(s.effect->IsPlaying());
    s.t.RunFrames(2);
    EXPECT_TRUE(s.effect->IsAlive()) << "a stop does not wipe the streaks off the sky";
    EXPECT_TRUE(s.WantsFrames());
    // The slowest streak crosses the rectangle and its own length in well under a second.
    s.t.RunSeconds((HEIGHT + 2 * s.effect->maxLength) / s.effect->minSpeed + 0.1);
    EXPECT_FALSE(s.effect->IsAlive());
    EXPECT_TRUE(s.Falling().empty());
    EXPECT_FALSE(s.WantsFrames());

    s.effect->Play();
    s.t.RunFrames(1);
    EXPECT_EQ(s.Falling().size(), 40u) << "a new shower fills the rectangle again";
}

TEST(ParticleEffect, ALongFrameOrAStoppedClockMovesNoStreakFar) {
    Shower s;
    s.effect->Play();
    s.t.RunFrames(1);
    // The same pointers are read after later frames, so index i stays the same streak throughout.
    const auto streaks = s.Falling();
    std::vector<float> before;
    for (RectTransform* streak : streaks) {
        before.push_back(streak->AnchoredPosition().y);
    }
    // A window woken after three seconds of sleep: the rain glides on from where it was.
    s.t.Runner().RunFrameOf(3);
    for (std::size_t i = 0; i < streaks.size(); ++i) {
        const float moved = streaks[i]->AnchoredPosition().y - before[i];
        // A negative move means the streak restarted at the top, which says nothing about its
        // speed.
        if (moved >= 0) {
            // The step is capped at 0.1 second of fall, however long the frame was, with one unit
            // of slack. Without the cap a frame of three seconds could carry a streak thirty times
            // as far.
            EXPECT_LE(moved, s.effect->maxSpeed * 0.1f + 1);
        }
    }
    s.t.Ctx().Clock().timeScale = 0;
    // Runs one frame with the clock stopped before the positions are noted, so only the three
    // frames after it have to be still.
    s.t.RunFrames(1);
    for (std::size_t i = 0; i < streaks.size(); ++i) {
        before[i] = streaks[i]->AnchoredPosition().y;
    }
    s.t.RunFrames(3);
    for (std::size_t i = 0; i < streaks.size(); ++i) {
        EXPECT_FLOAT_EQ(streaks[i]->AnchoredPosition().y, before[i]);
    }
    // The effect is still playing here, so the request for frames has to depend on the clock as
    // well as on live streaks.
    EXPECT_FALSE(s.WantsFrames()) << "a paused picture needs no frames";
}

TEST(ParticleEffect, TheRainDrawsFromItsOwnSourceNotTheGames) {
    Shower withRain;
    withRain.effect->Play();
    withRain.t.RunSeconds(1);
    Shower dry;
    dry.t.RunSeconds(1);
    // Compares the next draw of both games. Had the rain taken numbers from the game's generator,
    // the first sequence would be further along and the values would almost surely differ.
    EXPECT_EQ(withRain.t.Ctx().Rng().Range(0, 1000000), dry.t.Ctx().Rng().Range(0, 1000000))
        << "a replayed game must not depend on whether it rained on screen";
}

}  // namespace
