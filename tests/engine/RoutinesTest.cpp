/*
 * Drives the routine scheduler frame by frame through a headless test scene and checks when, in
 * what order and whether callbacks run. Each test starts routines between frames, then advances
 * the scene; the callbacks write to locals or to the shared journal, which is compared with the
 * expected order. Delays count real time, and nothing runs inside the call that starts a routine.
 */
#include "engine/Routines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestScene.h"

namespace {

using Journal = std::vector<std::string>;

// A context driven by the headless runner at 1/60 s a frame; routines are started between frames.
class RoutinesTest : public ::testing::Test {
protected:
    void SetUp() override { t.Start(); }
    Engine::Routines& R() { return t.Ctx().Routine(); }
    double Now() { return t.Ctx().Clock().realtimeSinceStartup; }

    Journal journal;
    // Declared after the journal so that it is destroyed first: callbacks still pending at that
    // point refer to a journal that exists.
    TestSupport::TestScene t;
};

TEST_F(RoutinesTest, ARealTimeWaitRunsOnTheFrameThatReachesIt) {
    double ranAt = -1;
    const double start = Now();
    R().After(2.5, [&] { ranAt = Now(); });
    // 149 frames of 1/60 s end one frame short of 2.5 s; the 150th reaches it.
    t.RunSeconds(2.5 - 1.0 / 60);
    EXPECT_LT(ranAt, 0);
    t.RunFrames(1);
    EXPECT_NEAR(ranAt - start, 2.5, 1e-6);
}

TEST_F(RoutinesTest, ARealTimeWaitIgnoresTheTimeScale) {
    t.Ctx().Clock().timeScale = 0;  // the game paused
    bool ran = false;
    R().After(1.0, [&] { ran = true; });
    t.RunSeconds(1.0);
    EXPECT_TRUE(ran);
}

TEST_F(RoutinesTest, ANextFrameCallRunsOnTheNextFrameOnly) {
    int calls = 0;
    R().NextFrame([&] { ++calls; });
    R().After(0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    t.RunFrames(1);
    EXPECT_EQ(calls, 2);
    t.RunFrames(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(RoutinesTest, DueRoutinesRunInTheOrderTheyWereStarted) {
    R().After(0.5, [&] { journal.push_back("b"); });
    R().NextFrame([&] { journal.push_back("a"); });
    R().After(0.2, [&] { journal.push_back("c"); });
    // One frame of a whole second makes all three due together, so the 0.2 s wait still comes
    // after the 0.5 s one started before it.
    t.Runner().RunFrameOf(1.0);
    EXPECT_EQ(journal, (Journal{"b", "a", "c"}));
}

TEST_F(RoutinesTest, ARoutineStartedByARoutineWaitsForALaterFrame) {
    R().NextFrame([&] {
        journal.push_back("first");
        R().NextFrame([&] { journal.push_back("second"); });
        R().After(0, [&] { journal.push_back("third"); });
    });
    t.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"first"}));
    t.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"first", "second", "third"}));
}

TEST_F(RoutinesTest, CancellingByHandleGroupAndFromInsideARoutine) {
    const int scene = R().NewGroup();
    const int other = R().NewGroup();
    auto lone = R().After(1, [&] { journal.push_back("lone"); });
    R().After(
        1, [&] { journal.push_back("line 1"); }, nullptr, scene);
    R().After(
        2, [&] { journal.push_back("line 2"); }, nullptr, scene);
    R().After(
        1, [&] { journal.push_back("other"); }, nullptr, other);
    R().After(1, [&] { journal.push_back("ungrouped"); });
    EXPECT_TRUE(R().IsPending(lone));
    R().Cancel(lone);
    EXPECT_FALSE(R().IsPending(lone));
    R().CancelGroup(scene);
    R().CancelGroup(0);  // "no group" is not a group: nothing goes
    t.RunSeconds(3);
    EXPECT_EQ(journal, (Journal{"other", "ungrouped"}));

    journal.clear();
    // Two routines due on the same frame: the first cancels the second.
    Engine::Routines::Handle second = 0;
    // The handle is captured by reference because it is assigned only after this call; a copy
    // would still hold 0 when the callback cancels it.
    R().After(0.5, [&] {
        journal.push_back("canceller");
        R().Cancel(second);
    });
    second = R().After(0.5, [&] { journal.push_back("cancelled"); });
    t.RunSeconds(1);
    EXPECT_EQ(journal, (Journal{"canceller"}));
    EXPECT_EQ(R().PendingCount(), 0u);
}

}  // namespace
