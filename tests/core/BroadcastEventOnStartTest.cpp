/*
 * Checks that the relay raises its event a single time, when its object first becomes active, and
 * that an unheard or empty event name ends up as a logged error. The tests change the name between
 * adding the component and starting the scene, because the start can already trigger the raise.
 */
#include "core/BroadcastEventOnStart.h"

#include <gtest/gtest.h>

#include "support/EventRecorder.h"
#include "support/TestScene.h"

namespace {

TEST(BroadcastEventOnStart, RaisesItsNameOnceOnFirstActivation) {
    TestSupport::TestScene t;
    TestSupport::EventRecorder recorder(t.Bus());
    recorder.Record("EnteredCampsitePage");
    auto* relay = t.Add<TarnwickGame::BroadcastEventOnStart>("Screens/Campsite");
    relay->eventName = "EnteredCampsitePage";
    // Hiding the parent before the start keeps the relay inactive, so the count must still be 0
    // afterwards.
    t.Object("Screens")->SetActive(false);
    t.Start();
    EXPECT_EQ(recorder.Count("EnteredCampsitePage"), 0) << "not before it is first shown";
    // Shown, hidden and shown again: a relay that fired on each activation would count 2 here
    // instead of 1.
    t.Object("Screens")->SetActive(true);
    t.Object("Screens")->SetActive(false);
    t.Object("Screens")->SetActive(true);
    t.RunFrames(2);
    EXPECT_EQ(recorder.Count("EnteredCampsitePage"), 1);
}

TEST(BroadcastEventOnStart, TheDefaultNameNeedsAListenerLikeAnyOther) {
    TestSupport::TestScene t;
    auto* relay = t.Add<TarnwickGame::BroadcastEventOnStart>("Relay");
    EXPECT_EQ(relay->eventName, "eventNameHere");
    t.Start();
    EXPECT_EQ(
        t.Errors(),
        (std::vector<std::string>{"Broadcasting message eventNameHere but no listener found."}));
}

TEST(BroadcastEventOnStart, AnEmptyNameIsAMissingSetting) {
    TestSupport::TestScene t;
    t.Add<TarnwickGame::BroadcastEventOnStart>("Relay")->eventName = "";
    t.Start();
    EXPECT_EQ(t.Errors(), (std::vector<std::string>{"Relay is missing eventName"}));
}

}  // namespace
