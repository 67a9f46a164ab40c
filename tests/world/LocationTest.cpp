// Populating on arrival and on a continued game, the creek listener and the travel speed.
#include <gtest/gtest.h>

#include "WorldScene.h"
#include "support/TestScene.h"
#include "world/CalculateTravelSpeed.h"

namespace {

using WorldTest::WorldScene;

// Continuing sets up the buttons of the place and announces that it is ready, but leaves the
// resources as they were saved.
TEST(MoveToLocationHandler, AContinuedGameRedrawsNothingAndRaisesNoArrival) {
    WorldScene w;
    w.travel->SetCurrentLocation(w.Location("Cold Creek"));
    // A count set by hand would give a redraw away, as would creek water, which gains at least one
    // on a real arrival.
    w.Counter("Gear/Hardwood").SetRemainingCountTo(2);
    w.recorder.Clear();
    w.travel->PopulateCurrentLocationOnContinueGame();
    EXPECT_EQ(w.Count("Gear/Hardwood"), 2);
    EXPECT_EQ(w.Count("Gear/Creek Water"), 0);
    EXPECT_EQ(w.recorder.Names(), (std::vector<std::string>{"CompletedPopulatingCurrentLocation"}));
    EXPECT_TRUE(w.ctx.ActiveScene()->Find("Camp/Deadfall")->ActiveSelf());
    EXPECT_FALSE(w.ctx.ActiveScene()->Find("Camp/Snare")->ActiveSelf());
}

TEST(MoveToLocationHandler, ArrivingAtACreekRaisesItsEventAndAddsOneOrTwo) {
    WorldScene w(13);
    w.travel->SetCurrentLocation(w.Location("Cold Creek"));
    int before = 0;
    for (int arrival = 0; arrival < 4; ++arrival) {
        w.travel->PopulateCurrentLocation();
        // Water adds up from one arrival to the next, so the gain is taken against the previous
        // count; four arrivals bring 4 to 8 in all.
        const int gained = w.Count("Gear/Creek Water") - before;
        EXPECT_GE(gained, 1);
        EXPECT_LE(gained, 2);
        before = w.Count("Gear/Creek Water");
        // Hardwood stays within 2 however often the survivor arrives, so it does not pile up as
        // the water does.
        EXPECT_LE(w.Count("Gear/Hardwood"), 2);
    }
    EXPECT_EQ(w.recorder.Count("ArrivedToCreek"), 4);
}

TEST(MoveToLocationHandler, FishComeBackZeroToTwoAtATimeUpToTheirMaximum) {
    WorldScene w(29);
    w.travel->SetCurrentLocation(w.Location("Riverside"));
    int perch = 0;
    for (int arrival = 0; arrival < 12; ++arrival) {
        w.travel->PopulateCurrentLocation();
        // Twelve arrivals could bring up to 24 perch, yet the count must end at 10 or below. The
        // pike, with room for 3, are full by then.
        const int gained = w.Count("Gear/Perch") - perch;
        EXPECT_TRUE(gained >= 0 && gained <= 2) << gained;
        perch = w.Count("Gear/Perch");
    }
    EXPECT_EQ(w.Count("Gear/Pike"), 3);
    EXPECT_LE(perch, 10);
}

TEST(MoveToLocationHandler, PopulatingWithoutASnareButtonFailsBeforeTheAnnouncement) {
    WorldScene w;
    w.travel->SetCurrentLocation(w.Location("Riverside"));
    w.travel->snareTrapGO = nullptr;
    try {
        w.travel->PopulateCurrentLocation();
        // Reached only if nothing was thrown. It records a failure without throwing, so the catch
        // below cannot swallow it.
        ADD_FAILURE() << "a missing snare button must fail";
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "snare trap is null, how this can be");
    }
    // The announcement comes last, so its listeners do not hear of a place that was only partly
    // set up.
    EXPECT_EQ(w.recorder.Count("CompletedPopulatingCurrentLocation"), 0);
}

struct SpeedCase {
    bool energy, shoes, leg, stomach, ribs;
    int speed;
};

TEST(CalculateTravelSpeed, AddsAndSubtractsAndNeverGoesBelowOne) {
    // Energy and shoes together give 6 and stomach pain alone leaves 3, while the three ailments
    // at once end at the floor of 1.
    const SpeedCase cases[] = {{true, false, true, false, false, 2},
                               {false, false, true, true, true, 1},
                               {true, true, false, false, false, 6},
                               {false, false, false, true, false, 3}};
    for (const SpeedCase& c : cases) {
        TestSupport::TestScene scene;
        auto* speed = scene.Add<TarnwickGame::CalculateTravelSpeed>("Stats/Speed");
        scene.Add<TarnwickGame::MultipleRemaining>("Stats/Speed");
        // Each condition is a counter that holds 1 when present and 0 when not.
        auto counter = [&](const char* name, bool held) {
            auto* m = scene.Add<TarnwickGame::MultipleRemaining>(std::string("Stats/") + name);
            m->remainingCount = held ? 1 : 0;
            return m;
        };
        speed->energy = counter("Energy", c.energy);
        speed->hikingShoes = counter("Shoes", c.shoes);
        speed->legInjury = counter("Leg", c.leg);
        speed->stomachPain = counter("Stomach", c.stomach);
        speed->ribCageWound = counter("Ribs", c.ribs);
        // Started only after the five counters are wired in, so the component does not start with
        // its pointers unset.
        scene.Start();
        EXPECT_EQ(speed->GetTravelSpeed(), c.speed);
    }
}

}  // namespace
