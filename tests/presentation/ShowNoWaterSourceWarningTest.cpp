/*
 * Moves one travel handler through a series of current locations and expects the no-water warning
 * exactly when there is no location or when the location has neither an ordinary nor a swamp water
 * source. The scene is built once for the whole series, so each step also tests the change from
 * the place before it.
 */
#include "presentation/ShowNoWaterSourceWarning.h"

#include <gtest/gtest.h>

#include "support/TestScene.h"
#include "world/MoveToLocationHandler.h"
#include "world/ScenarioLocation.h"

namespace {

using namespace TarnwickGame;

TEST(ShowNoWaterSourceWarning, ShownWhereThereIsNoWaterAtAll) {
    TestSupport::TestScene t;
    t.Object("World")->SetActive(false);  // only the fields of the travel and the places count
    auto* travel = t.Add<MoveToLocationHandler>("World/Travel");
    auto* lake = t.Add<ScenarioLocation>("World/Lake");
    lake->hasWaterSource = true;
    auto* swamp = t.Add<ScenarioLocation>("World/Swamp");
    swamp->hasWaterSource = false;
    swamp->hasSwampWaterSource = true;
    auto* ridge = t.Add<ScenarioLocation>("World/Ridge");
    ridge->hasWaterSource = false;
    auto* widget = t.Add<ShowNoWaterSourceWarning>("Ui/WaterRule");
    widget->showWarningGO = t.Object("Ui/NoWater");
    widget->locationHandler = travel;
    t.Start();
    const struct {
        ScenarioLocation* location;
        bool shown;
    } cases[] = {{nullptr, true}, {lake, false}, {swamp, false}, {ridge, true}, {lake, false}};
    // The lake comes twice: the second visit follows the ridge, so a warning already shown for a
    // real place must go away again.
    for (const auto& c : cases) {
        travel->SetCurrentLocation(c.location);
        t.RunFrames(1);
        EXPECT_EQ(widget->showWarningGO->ActiveSelf(), c.shown)
            << (c.location ? c.location->Object().Name() : "nowhere");
    }
    EXPECT_TRUE(t.Errors().empty());
}

}  // namespace
