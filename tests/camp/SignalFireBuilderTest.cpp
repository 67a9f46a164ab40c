// The signal fire is piled on a burning campfire from a few pieces of firewood, and smokes for
// hours; without the fire or the wood it is refused and costs nothing.
#include "camp/SignalFireBuilder.h"

#include <gtest/gtest.h>

#include "world/RescueExploreKit.h"

namespace {

using TarnwickGame::SignalFireBuilder;

class SignalFire : public ::testing::Test, public WorldTest::RescueExploreScene {
protected:
    void Light() { System<SignalFireBuilder>("Signal")->LightSignalFire(); }
};

struct RefusalCase {
    const char* name;
    int campfire;
    int wood;
    const char* text;
};

class Refused : public SignalFire, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refused, TakesNothingAndSpendsNoTime) {
    const RefusalCase& c = GetParam();
    SetStat("Campfire", c.campfire);
    SetItem("Firewood", c.wood);
    Light();
    EXPECT_EQ(FailText(), c.text);
    EXPECT_EQ(Item("Firewood"), c.wood);
    EXPECT_EQ(Stat("Signal Fire"), 0);
    EXPECT_EQ(MinutesSpent(), 0);
    EXPECT_EQ(recorder.Count("LitSignalFire"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Refused,
    ::testing::Values(RefusalCase{"NoCampfire", 0, 9, "信号火要从篝火里点起来。我得先生火。"},
                      RefusalCase{"TooLittleWood", 60, 2, "信号火需要 3 根木柴。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignalFire, TakesTheWoodAndSmokesForFourHours) {
    SetStat("Campfire", 60);
    SetItem("Firewood", 4);
    Light();
    EXPECT_EQ(Item("Firewood"), 1);
    EXPECT_EQ(Stat("Signal Fire"), 240);
    EXPECT_EQ(Stat("Campfire"), 60);
    EXPECT_EQ(MinutesSpent(), SignalFireBuilder::LIGHTING_MINUTES);
    EXPECT_EQ(Title(), "点燃信号火");
    EXPECT_EQ(recorder.Count("LitSignalFire"), 1);
}

}  // namespace
