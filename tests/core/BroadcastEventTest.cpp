/*
 * Checks the relay that raises its achievement event again on each enabling, whether its parent
 * object or the component itself is switched. An event nobody listens to must leave a logged error
 * that points at the relay's own object.
 */
#include "core/BroadcastEvent.h"

#include <gtest/gtest.h>

#include "support/EventRecorder.h"
#include "support/TestScene.h"

namespace {

TEST(BroadcastEvent, RaisesTheAchievementEachTimeItIsEnabled) {
    TestSupport::TestScene t;
    TestSupport::EventRecorder recorder(t.Bus());
    recorder.Record("AchievementHuntedDownWildPiglet");
    auto* relay = t.Add<TarnwickGame::BroadcastEvent>("Hunting/Result/Piglet");
    t.Start();
    EXPECT_EQ(recorder.Count("AchievementHuntedDownWildPiglet"), 1);
    t.Object("Hunting/Result")->SetActive(false);
    t.Object("Hunting/Result")->SetActive(true);
    relay->SetEnabled(false);
    relay->SetEnabled(true);
    t.RunFrames(2);
    // One raise from the start, one from showing the parent again and one from re-enabling the
    // component make 3; the two extra frames add none.
    EXPECT_EQ(recorder.Count("AchievementHuntedDownWildPiglet"), 3);
}

TEST(BroadcastEvent, WithoutAListenerTheErrorIsLoggedOnItsObject) {
    TestSupport::TestScene t;
    t.Add<TarnwickGame::BroadcastEvent>("Hunting/Piglet");
    t.Start();
    EXPECT_EQ(t.Errors(), (std::vector<std::string>{
                              "Broadcasting message AchievementHuntedDownWildPiglet but no "
                              "listener found."}));
    EXPECT_EQ(t.Logged().back().context, "Hunting/Piglet");
}

}  // namespace
