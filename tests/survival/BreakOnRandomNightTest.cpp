/*
 * Checks the rule that may use up a battery when night begins, from a certain day on and with a
 * given chance. The fixture connects the rule to the day counter, the batteries, an optional
 * counter for used ones and the notification box; each test raises the night event and reads the
 * counters and the notice. Because the scene's random generator is seeded, a second generator with
 * the same seed can predict the roll and show how many numbers were drawn.
 */
#include "survival/BreakOnRandomNight.h"

#include <gtest/gtest.h>

#include "actions/GenericActionHandler.h"
#include "engine/ui/Text.h"
#include "survival/SurvivalTestKit.h"

namespace {

using namespace TarnwickGame;
using SurvivalTest::MakeCounter;

struct BatteryScene {
    // The seed goes to the scene in the initializer list, since its generator is set up with the
    // scene. Without a gain counter, `used` and the rule's itemToGain are both null.
    BatteryScene(int days, int batteries, int chance, bool withGain, std::uint32_t seed = 1)
        : scene(seed) {
        this->days = MakeCounter(scene, "DaysSurvived", {.count = days});
        this->batteries = MakeCounter(scene, "Batteries", {.count = batteries});
        used = withGain ? MakeCounter(scene, "UsedBatteries", {.count = 0}) : nullptr;
        box = scene.Object("ActionScreen/Notification");
        box->SetActive(false);
        text = scene.Add<Engine::Text>("ActionScreen/Notification/Text");
        actions = scene.Add<GenericActionHandler>("ActionScreen");
        actions->genericNotificationContainer = box;
        actions->notificationText = text;
        rule = scene.Add<BreakOnRandomNight>("Flashlight");
        rule->actionHandler = actions;
        rule->daysSurvived = this->days;
        rule->itemToLose = this->batteries;
        rule->itemToGain = used;
        rule->chanceOfBreaking = chance;
        scene.Start();
    }
    // Both parts matter: the box starts hidden, so it must have been opened, and it must carry
    // this rule's text.
    bool Noticed() const {
        return box->ActiveSelf() && text->text == BreakOnRandomNight::BATTERIES_DEAD_NOTICE;
    }
    TestSupport::TestScene scene;
    MultipleRemaining *days, *batteries, *used;
    Engine::SceneObject* box;
    Engine::Text* text;
    GenericActionHandler* actions;
    BreakOnRandomNight* rule;
};

struct Case {
    const char* name;
    int days;
    int batteries;
    int chance;
    bool breaks;
};

class BatteriesAtNight : public ::testing::TestWithParam<Case> {};

TEST_P(BatteriesAtNight, BreakOnlyFromTheBreakDayWithBatteriesAndAHit) {
    const Case& c = GetParam();
    // Chances of 100 and 0 make the outcome certain, so these rows do not depend on the seed.
    BatteryScene s(c.days, c.batteries, c.chance, true);
    s.scene.Bus().Raise("NightBegins");
    EXPECT_EQ(s.batteries->GetRemainingCount(), c.batteries - (c.breaks ? 1 : 0));
    EXPECT_EQ(s.used->GetRemainingCount(), c.breaks ? 1 : 0);
    EXPECT_EQ(s.Noticed(), c.breaks);
}

// The first two rows differ just in the day and place the break day at 3.
INSTANTIATE_TEST_SUITE_P(Table, BatteriesAtNight,
                         ::testing::Values(Case{"OnTheBreakDay", 3, 2, 100, true},
                                           Case{"TheNightBefore", 2, 2, 100, false},
                                           Case{"NoBatteries", 5, 0, 100, false},
                                           Case{"NoChance", 5, 2, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The night before the break day draws nothing; on it, the roll is made from the seed.
TEST(BreakOnRandomNight, TheRollIsMadeFromTheBreakDayOn) {
    BatteryScene early(2, 3, 75, false, 64);
    Engine::Random untouched(64);
    early.scene.Bus().Raise("NightBegins");
    // Two generators with the same seed give equal next numbers only if both have drawn equally
    // often, so a match means that nothing was drawn that night.
    EXPECT_EQ(early.scene.Ctx().Rng().NextUInt(), untouched.NextUInt());

    BatteryScene onTime(3, 3, 75, false, 64);
    Engine::Random replay(64);
    // Repeats the rule's roll on the twin generator, so the expected count, 2 on a hit and 3 on a
    // miss, follows from the seed instead of being written down.
    const bool breaks = replay.Range(0, 100) < 75;
    onTime.scene.Bus().Raise("NightBegins");
    EXPECT_EQ(onTime.batteries->GetRemainingCount(), breaks ? 2 : 3);
    // Equal next numbers show that the rule drew exactly one roll, with no extra draw to shift
    // later random results.
    EXPECT_EQ(onTime.scene.Ctx().Rng().NextUInt(), replay.NextUInt());
}

TEST(BreakOnRandomNight, WithoutAnItemToGainOnlyLoses) {
    // With the chance at 100 the last battery goes from 1 to 0, and the notice must appear
    // although there is no counter to receive a used one.
    BatteryScene s(4, 1, 100, false);
    s.scene.Bus().Raise("NightBegins");
    EXPECT_EQ(s.batteries->GetRemainingCount(), 0);
    EXPECT_TRUE(s.Noticed());
}

}  // namespace
