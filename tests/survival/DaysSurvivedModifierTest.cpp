/*
 * Raises "DayBegins" twice on a counter that starts at 1 and checks that the count goes up before
 * "SurvivedAnotherDay" is sent. A listener stores the count it reads inside the event, so the
 * order of the two steps shows in its list.
 */
#include "survival/DaysSurvivedModifier.h"

#include <gtest/gtest.h>

#include "survival/SurvivalTestKit.h"

namespace {

using namespace TarnwickGame;
using SurvivalTest::MakeCounter;
using SurvivalTest::On;

// Notes the days count that "SurvivedAnotherDay" listeners see.
class DayWatcher : public Engine::Component {
public:
    // Must be set before the first event, because OnSurvived reads through it without a null
    // check.
    MultipleRemaining* days = nullptr;
    std::vector<int> seen;
    void OnEnable() override { Listen("SurvivedAnotherDay", &DayWatcher::OnSurvived); }
    void OnDisable() override { StopListening("SurvivedAnotherDay", &DayWatcher::OnSurvived); }
    void OnSurvived() { seen.push_back(days->GetRemainingCount()); }
};

TEST(DaysSurvivedModifier, CountsTheDayThenAnnouncesIt) {
    TestSupport::TestScene scene;
    auto* days = MakeCounter(scene, "DaysSurvived", {.count = 1});
    On<DaysSurvivedModifier>(days);
    auto* watcher = scene.Add<DayWatcher>("Watcher");
    watcher->days = days;
    scene.Start();

    scene.Bus().Raise("DayBegins");
    scene.Bus().Raise("DayBegins");
    // An announcement sent before the increase would give 1, 2.
    EXPECT_EQ(watcher->seen, (std::vector<int>{2, 3}));
}

}  // namespace
