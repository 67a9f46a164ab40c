// Populating leaves the tracks of one of the place's animals, at the place's odds.
#include <gtest/gtest.h>

#include "core/MultipleRemaining.h"
#include "support/TestScene.h"
#include "wildlife/HuntAnimal.h"
#include "world/ScenarioLocation.h"

namespace {

using TarnwickGame::HuntAnimal;
using TarnwickGame::MultipleRemaining;
using TarnwickGame::ScenarioLocation;

TEST(ScenarioLocation, AnArrivalLeavesTheTracksOfOneOfItsAnimalsAtItsOdds) {
    struct Case {
        int odds;
        double rate;  // drawn 1..99 and kept at the odds or below
    };
    // A draw of 1..99 has 99 outcomes, so odds of 50 keep 50 of them, a rate of about 0.505, and
    // odds of 99 keep them all.
    for (Case c : {Case{0, 0.0}, Case{50, 50.0 / 99}, Case{99, 1.0}}) {
        TestSupport::TestScene scene(41);
        auto* deerTracks = scene.Add<MultipleRemaining>("Animals/Deer");
        // Far above the 4000 arrivals, so the counter's maximum cannot cut off the tally.
        deerTracks->remainingMax = 100000;
        auto* wolfTracks = scene.Add<MultipleRemaining>("Animals/Wolf");
        wolfTracks->remainingMax = 100000;
        auto* location = scene.Add<ScenarioLocation>("World/Shore");
        location->oddsOfAnimalsToAppear = c.odds;
        // Each animal is added at the path of its track counter, so the two share one object.
        location->animalsToTrackOrHunt = {scene.Add<HuntAnimal>("Animals/Deer"),
                                          scene.Add<HuntAnimal>("Animals/Wolf")};
        scene.Start();
        constexpr int ARRIVALS = 4000;
        for (int i = 0; i < ARRIVALS; ++i) {
            location->GenerateAnimalTracks();
        }
        const int deer = deerTracks->GetRemainingCount();
        const int wolves = wolfTracks->GetRemainingCount();
        EXPECT_NEAR((deer + wolves) / double(ARRIVALS), c.rate, 0.025) << "odds " << c.odds;
        // Both kinds should come equally often. The allowed gap grows with the expected number of
        // tracks: about 203 at odds of 50, 401 at 99, and 1 when none are expected.
        EXPECT_NEAR(deer, wolves, 0.1 * ARRIVALS * c.rate + 1) << "odds " << c.odds;
    }
}

TEST(ScenarioLocation, APlaceWithoutAnimalsLeavesNoTracksAndDrawsNothing) {
    TestSupport::TestScene scene(41);
    auto* location = scene.Add<ScenarioLocation>("World/Rock");
    scene.Start();
    location->GenerateAnimalTracks();
    EXPECT_FALSE(location->HasAnimalsToHunt());
    // With an empty list the pick is null, so a caller has to check before using it.
    EXPECT_EQ(location->GetRandomAnimalToHunt(), nullptr);
}

}  // namespace
