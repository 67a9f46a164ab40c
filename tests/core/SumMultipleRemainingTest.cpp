/*
 * Checks a SumMultipleRemaining that writes the sum of two counters into the counter on its own
 * object. The target's maximum still applies, and its container follows the result: one parent
 * while something is left, another at zero. Unset inputs are reported as errors.
 */
#include "core/SumMultipleRemaining.h"

#include <gtest/gtest.h>

#include "core/MultipleRemaining.h"
#include "support/EventRecorder.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::MultipleRemaining;
using TarnwickGame::SumMultipleRemaining;

TEST(SumMultipleRemaining, MirrorsTheSumEveryFrameCappedAtItsOwnMax) {
    TestSupport::TestScene t;
    auto* a = t.Add<MultipleRemaining>("Stats/Small fish");
    auto* b = t.Add<MultipleRemaining>("Stats/Big fish");
    a->remainingMax = b->remainingMax = 100;
    a->remainingCount = 3;
    b->remainingCount = 4;
    auto* sum = t.Add<MultipleRemaining>("Stats/All fish");
    sum->remainingMax = 10;
    sum->NotifyAfterParentUpdate = true;
    sum->NotifyAfterParentUpdateEvent = "FishMoved";
    sum->parentAfterIncrease = t.Object("Shown");
    sum->parentAfterLastRemainingUsed = t.Object("Hidden");
    // Uses the same path as the sum counter, so both components sit on one object and the mirror
    // finds its target there.
    auto* mirror = t.Add<SumMultipleRemaining>("Stats/All fish");
    mirror->a = a;
    mirror->b = b;
    TestSupport::EventRecorder events(t.Bus());
    events.Record("FishMoved");
    t.Start();
    EXPECT_EQ(sum->GetRemainingCount(), 7);
    EXPECT_EQ(sum->Object().Parent()->Name(), "Shown");
    a->IncreaseRemainingCountBy(20);
    t.RunFrames(2);
    // 3 + 20 + 4 makes 27, which the target's own maximum cuts to 10.
    EXPECT_EQ(sum->GetRemainingCount(), 10);
    // Its container move, and so its event, runs on every frame.
    EXPECT_EQ(events.Count("FishMoved"), 3);
    a->ReduceRemainingCountToZero();
    b->ReduceRemainingCountToZero();
    t.RunFrames(1);
    EXPECT_EQ(sum->Object().Parent()->Name(), "Hidden");
}

TEST(SumMultipleRemaining, MissingSettingsAreReportedAndNothingRuns) {
    TestSupport::TestScene t;
    auto* mirror = t.Add<SumMultipleRemaining>("Lonely");
    (void)mirror;
    t.Start();
    t.RunFrames(2);
    // Three frames have run, yet each missing input is reported just once.
    EXPECT_EQ(t.Errors().size(), 2u);  // a and b
}

}  // namespace
