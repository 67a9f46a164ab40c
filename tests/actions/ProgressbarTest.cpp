/*
 * Runs the hour bar and the night bar frame by frame and checks which events they raise and when.
 * A shared scene template puts the bar and its rectangle on one object and records the three event
 * names, so a test can also prove that an event did not come. Time moves only when a test runs
 * frames, which keeps the arithmetic exact: progress starts at 1 and grows by 100 a second unless
 * a test sets another speed.
 */
#include "actions/Progressbar.h"

#include <gtest/gtest.h>

#include "actions/NightRestingProgressbar.h"
#include "engine/ui/RectTransform.h"
#include "support/EventRecorder.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::NightRestingProgressbar;
using TarnwickGame::Progressbar;
using TestSupport::EventRecorder;
using TestSupport::TestScene;

template <class Bar>
struct BarScene {
    TestScene t;
    Bar* bar = nullptr;
    Engine::RectTransform* rect = nullptr;
    // The recorder is built from the scene's bus, so it must stay declared after the scene.
    EventRecorder recorder{t.Bus()};

    BarScene() {
        rect = t.Add<Engine::RectTransform>("Screen/Bar");
        bar = t.Add<Bar>("Screen/Bar");
        for (const char* name : {"DoingAction", "CompletedAction", "NightProgressBarCompleted"}) {
            recorder.Record(name);
        }
        t.Start();
    }
};

TEST(Progressbar, ThreeTicksInOrderThenOneHourAfterAboutFourSeconds) {
    BarScene<Progressbar> s;
    EXPECT_GE(s.bar->firstCheck, 70);
    EXPECT_LT(s.bar->firstCheck, 90);
    EXPECT_GE(s.bar->secondCheck, 180);
    EXPECT_LT(s.bar->secondCheck, 200);
    EXPECT_GE(s.bar->thirdCheck, 325);
    EXPECT_LT(s.bar->thirdCheck, 330);

    // After 3.9 seconds progress is about 1 + 390 = 391, past the third position but short of 400.
    s.t.RunSeconds(3.9);
    EXPECT_EQ(s.recorder.Names(),
              (std::vector<std::string>{"DoingAction", "DoingAction", "DoingAction"}));
    s.t.RunSeconds(0.1);
    EXPECT_EQ(s.recorder.Count("CompletedAction"), 1);
    EXPECT_TRUE(s.bar->completed);
    // Four seconds would give 401, so the finished bar is expected to be held at its end.
    EXPECT_FLOAT_EQ(s.bar->currentProgress, 400);
    s.t.RunSeconds(2);
    EXPECT_EQ(s.recorder.Events().size(), 4u) << "a full bar stays quiet";
}

TEST(Progressbar, OneTickPerFrameEvenWhenAFrameJumpsPastTwo) {
    BarScene<Progressbar> s;
    s.t.Runner().RunFrameOf(2.5);  // 1 -> 251, past the first two positions
    EXPECT_EQ(s.recorder.Count("DoingAction"), 1);
    EXPECT_TRUE(s.bar->firstCheckDone);
    EXPECT_FALSE(s.bar->secondCheckDone);
    // The second position was already behind at 251, and its tick comes one frame late. The third,
    // at 325 or more, is still ahead.
    s.t.Runner().RunFrameOf(0.01);
    EXPECT_EQ(s.recorder.Count("DoingAction"), 2);
    EXPECT_FALSE(s.bar->thirdCheckDone);
}

TEST(Progressbar, WidthShowsTheValueOfThePreviousFrame) {
    BarScene<Progressbar> s;
    EXPECT_FLOAT_EQ(s.rect->SizeDelta().x, 1);
    EXPECT_FLOAT_EQ(s.rect->SizeDelta().y, 60);
    s.t.Runner().RunFrameOf(1.255);  // 1 -> 126.5
    EXPECT_FLOAT_EQ(s.rect->SizeDelta().x, 1);
    // This frame shows the 126.5 reached in the frame before, as the whole number 126.
    s.t.Runner().RunFrameOf(0.01);
    EXPECT_FLOAT_EQ(s.rect->SizeDelta().x, 126);
}

TEST(Progressbar, RestartsAndDrawsNewTicksWhenShownAgain) {
    BarScene<Progressbar> s;
    s.t.RunSeconds(5);
    ASSERT_TRUE(s.bar->completed);
    s.recorder.Clear();
    // Switching the parent off and on is enough to reset the bar: the checks below hold before
    // another frame has run.
    s.t.Object("Screen")->SetActive(false);
    s.t.Object("Screen")->SetActive(true);
    EXPECT_FALSE(s.bar->completed);
    EXPECT_FALSE(s.bar->firstCheckDone);
    EXPECT_FLOAT_EQ(s.bar->currentProgress, 1);
    s.t.RunSeconds(4.1);
    EXPECT_EQ(s.recorder.Count("DoingAction"), 3);
    EXPECT_EQ(s.recorder.Count("CompletedAction"), 1);
}

// From 1 at 133 units a second, a 3-second frame lands exactly on 400.
TEST(Progressbar, HourBarCompletesOnlyWhenStrictlyPastItsEnd) {
    BarScene<Progressbar> s;
    s.bar->progressbarspeed = 133;
    s.t.Runner().RunFrameOf(3.0);
    EXPECT_FLOAT_EQ(s.bar->currentProgress, 400);
    EXPECT_EQ(s.recorder.Count("CompletedAction"), 0);
    // 400 + 1.33 is the first value beyond the end.
    s.t.Runner().RunFrameOf(0.01);
    EXPECT_EQ(s.recorder.Count("CompletedAction"), 1);
}

TEST(NightRestingProgressbar, CompletesAtExactlyItsEnd) {
    BarScene<NightRestingProgressbar> s;
    s.bar->progressbarspeed = 133;
    // The same 1 + 3 * 133 = 400 that leaves the hour bar unfinished completes this one in the
    // same frame.
    s.t.Runner().RunFrameOf(3.0);
    EXPECT_EQ(s.recorder.Names(), (std::vector<std::string>{"NightProgressBarCompleted"}));
    EXPECT_TRUE(s.bar->completed);
}

TEST(NightRestingProgressbar, RunsAboutFourSecondsWithoutTicks) {
    BarScene<NightRestingProgressbar> s;
    s.t.RunSeconds(3.9);
    EXPECT_TRUE(s.recorder.Events().empty());
    s.t.RunSeconds(0.1);
    EXPECT_EQ(s.recorder.Names(), (std::vector<std::string>{"NightProgressBarCompleted"}));
}

}  // namespace
