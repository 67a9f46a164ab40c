/*
 * Checks that the "DayBegins" event restocks the fish, and only when the current location permits
 * it. Shore wires a fish counter, a location and the travel handler to the rule under test; the
 * rule finds the location through the travel handler when the morning comes. The tests raise
 * mornings on the bus and compare the counter, or expect an error when there is no location.
 */
#include "wildlife/MoreFishAppears.h"

#include <gtest/gtest.h>

#include <set>

#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "support/TestScene.h"
#include "world/MoveToLocationHandler.h"
#include "world/ScenarioLocation.h"

namespace {

using TarnwickGame::MoreFishAppears;
using TarnwickGame::MoveToLocationHandler;
using TarnwickGame::MultipleRemaining;
using TarnwickGame::ScenarioLocation;

struct Shore {
    Shore(bool fishReturn, std::uint32_t seed) : t(seed) {
        fish = t.Add<MultipleRemaining>("Here/Small Fish");
        // Sixty mornings of up to two fish need room, as a cap reached early could turn later
        // gains into 0.
        fish->remainingMax = 100;
        location = t.Add<ScenarioLocation>("World/Shore");
        location->moreFishAppearsOnMorning = fishReturn;
        travel = t.Add<MoveToLocationHandler>("Systems/Travel");
        rule = t.Add<MoreFishAppears>("Here/Small Fish");
        rule->locationHandler = travel;
        t.Start();
        travel->SetCurrentLocation(location);
    }
    TestSupport::TestScene t;
    MultipleRemaining* fish;
    ScenarioLocation* location;
    MoveToLocationHandler* travel;
    MoreFishAppears* rule;
};

TEST(MoreFishAppears, EachMorningBringsNoneToTwoWhereTheWaterAllows) {
    Shore s(true, 3);
    std::set<int> gains;
    for (int day = 0; day < 60; ++day) {
        const int before = s.fish->GetRemainingCount();
        s.t.Bus().Raise("DayBegins");
        gains.insert(s.fish->GetRemainingCount() - before);
    }
    // Comparing whole sets demands that 0, 1 and 2 each turned up at least once and that no other
    // gain did.
    EXPECT_EQ(gains, (std::set<int>{0, 1, 2}));
}

TEST(MoreFishAppears, NothingComesBackWhereTheWaterDoesNotAllowIt) {
    Shore s(false, 3);
    for (int day = 0; day < 10; ++day) {
        s.t.Bus().Raise("DayBegins");
    }
    EXPECT_EQ(s.fish->GetRemainingCount(), 0);
}

TEST(MoreFishAppears, WithoutACurrentLocationTheMorningIsAnError) {
    Shore s(true, 3);
    s.travel->SetCurrentLocation(nullptr);
    try {
        s.t.Bus().Raise("DayBegins");
        // Reached only if the morning passed without an exception; the error has to travel out
        // through Raise to get here.
        ADD_FAILURE() << "no error";
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(),
                     "location handler CURRENT LOCATION is null when more fish should appear");
    }
}

}  // namespace
