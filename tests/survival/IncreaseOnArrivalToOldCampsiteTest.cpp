/*
 * Raises "ArrivedToOldCampsite" 500 times and tracks the smallest and largest gain, then checks
 * that a missing shelter is logged and leaves the event without a listener.
 */
#include "survival/IncreaseOnArrivalToOldCampsite.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "survival/SurvivalTestKit.h"

namespace {

using SurvivalTest::MakeCounter;

TEST(IncreaseOnArrivalToOldCampsite, RaisesTheShelterByADrawThatExcludesTheUpperBound) {
    TestSupport::TestScene scene(31);
    // The maximum is far above 500 gains of 99, which make 49500, so no gain is cut short by it.
    auto* shelter = MakeCounter(scene, "ShelterLevel", {.count = 0, .max = 1 << 30});
    scene.Add<TarnwickGame::IncreaseOnArrivalToOldCampsite>("Campsite")->shelterLevel = shelter;
    scene.Start();

    // Both start outside the expected gains, so the first arrival replaces them.
    int lowest = 1000, highest = 0;
    for (int arrival = 0; arrival < 500; ++arrival) {
        const int before = shelter->GetRemainingCount();
        scene.Bus().Raise("ArrivedToOldCampsite");
        const int gain = shelter->GetRemainingCount() - before;
        lowest = std::min(lowest, gain);
        highest = std::max(highest, gain);
    }
    // Both ends have to turn up among the draws, which the fixed seed makes repeatable.
    EXPECT_EQ(lowest, 80);
    EXPECT_EQ(highest, 99);
}

TEST(IncreaseOnArrivalToOldCampsite, MissingShelterIsReported) {
    TestSupport::TestScene scene;
    scene.Add<TarnwickGame::IncreaseOnArrivalToOldCampsite>("Campsite");
    scene.Start();
    EXPECT_EQ(scene.Errors(),
              (std::vector<std::string>{
                  "IncreaseOnArrivalToOldCampsite is missing its setting \"shelterLevel\""}));
    EXPECT_FALSE(scene.Bus().HasListeners("ArrivedToOldCampsite"));
}

}  // namespace
