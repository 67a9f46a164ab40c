// When the window draws and sleeps: a picture is presented only when it changed or the window
// lost it, and the loop sleeps only after a few quiet frames, never past a timer or sooner than
// the frame rate.
#include "backends/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include "engine/Wakeups.h"

namespace {

using Engine::FramePacer;
using Engine::Wakeups;

TEST(FramePacer, PresentsTheFirstPictureThenOnlyChangedOnes) {
    FramePacer pacer;
    EXPECT_TRUE(pacer.ShouldPresent(7));
    EXPECT_FALSE(pacer.ShouldPresent(7));
    EXPECT_TRUE(pacer.ShouldPresent(8));
    EXPECT_FALSE(pacer.ShouldPresent(8));
    pacer.MustRedraw();
    EXPECT_TRUE(pacer.ShouldPresent(8));
    EXPECT_FALSE(pacer.ShouldPresent(8));
}

constexpr double BUDGET = 1.0 / 60;

struct PaceCase {
    const char* what;
    bool busy;
    int quietBefore;  // quiet frames run before this one
    double wanted;
    double expected;  // the next frame's time after a frame starting at 10 s
};

class FramePacerPace : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FramePacerPace, NextFrame) {
    const PaceCase& c = GetParam();
    FramePacer pacer;
    for (int i = 0; i < c.quietBefore; ++i) {
        pacer.NextFrameAt({0, BUDGET, false, Wakeups::NEVER});
    }
    EXPECT_DOUBLE_EQ(pacer.NextFrameAt({10, BUDGET, c.busy, c.wanted}), c.expected) << c.what;
}

const double Q = FramePacer::QUIET_FRAMES_BEFORE_SLEEP;

INSTANTIATE_TEST_SUITE_P(Cases, FramePacerPace,
                         ::testing::Values(PaceCase{"a busy frame is followed at the frame rate",
                                                    true, 10, Wakeups::NEVER, 10 + BUDGET},
                                           PaceCase{"quiet, but not yet for long enough", false,
                                                    int(Q) - 2, Wakeups::NEVER, 10 + BUDGET},
                                           PaceCase{
                                               "quiet long enough, nothing asked: only input wakes",
                                               false, int(Q) - 1, Wakeups::NEVER, Wakeups::NEVER},
                                           PaceCase{"quiet, a timer in 3 s", false, int(Q), 13, 13},
                                           PaceCase{"quiet, a timer sooner than the frame rate",
                                                    false, int(Q), 10.001, 10 + BUDGET},
                                           PaceCase{"quiet, something moves every frame", false,
                                                    int(Q), Wakeups::NEXT_FRAME, 10 + BUDGET}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(FramePacer, ABusyFrameStartsTheQuietCountAgain) {
    FramePacer pacer;
    for (int i = 0; i < 5; ++i) {
        pacer.NextFrameAt({0, BUDGET, false, Wakeups::NEVER});
    }
    EXPECT_EQ(pacer.NextFrameAt({1, BUDGET, true, Wakeups::NEVER}), 1 + BUDGET);
    EXPECT_EQ(pacer.QuietFrames(), 0);
}

}  // namespace
