/*
 * Runs a RaiseEventAtCount against a MultipleRemaining counter and checks how many times its event
 * reaches the bus. Each case sets a starting count and raises one minute event for the first
 * reading, then alternates between setting a count and raising another minute. A recorder on the
 * same bus counts the events, and the scene must finish without logged errors.
 */
#include "core/RaiseEventAtCount.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/MultipleRemaining.h"
#include "support/EventRecorder.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;

struct Case {
    const char* name;
    // The count at the first reading. Starting at 800, already below 840, must raise nothing by
    // itself.
    int start;
    std::vector<int> counts;  // the count after each minute step
    int raises;
};

class EveningRaiser : public ::testing::TestWithParam<Case> {};

TEST_P(EveningRaiser, RaisesOnceEachTimeTheCountPassesItsValue) {
    const Case& c = GetParam();
    TestSupport::TestScene scene;
    auto* daylight = scene.Add<MultipleRemaining>("Daylight");
    daylight->remainingMax = 1440;
    daylight->remainingCount = c.start;
    auto* raiser = scene.Add<RaiseEventAtCount>("Evening");
    raiser->counter = daylight;
    raiser->atCount = 840;
    raiser->eventName = "EveningBegins";
    TestSupport::EventRecorder events(scene.Bus());
    events.Record("EveningBegins");
    scene.Start();
    scene.Bus().Raise("GameTimeMinutesPassed", 1);  // the first step only takes the count
    for (int count : c.counts) {
        // The count is set before the minute is raised, so that minute sees the new value.
        daylight->SetRemainingCountTo(count);
        scene.Bus().Raise("GameTimeMinutesPassed", 1);
    }
    EXPECT_EQ(events.Count("EveningBegins"), c.raises);
    EXPECT_TRUE(scene.Errors().empty());
}

// In NextDayAgain the step 845 to 840 raises once, 840 to 10 stays below, 10 to 1430 only climbs
// back, and 841 to 840 raises the second time.
INSTANTIATE_TEST_SUITE_P(Crossings, EveningRaiser,
                         ::testing::Values(Case{"OntoTheValue", 841, {840}, 1},
                                           Case{"PastItInOneLongStep", 900, {830}, 1},
                                           Case{"StaysBelow", 841, {840, 839, 700, 600}, 1},
                                           Case{"NextDayAgain", 845, {840, 10, 1430, 841, 840}, 2},
                                           Case{"StartsBelow", 800, {790, 780}, 0},
                                           Case{"NewDayIsNoCrossing", 5, {1435, 1400}, 0},
                                           Case{"NotYet", 1000, {900, 841}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
