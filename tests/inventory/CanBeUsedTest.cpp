// The start-up checks of the item capabilities: a use event left at its default, a drink that
// relieves no thirst, food that leaves something behind without saying what.
#include "inventory/CanBeUsed.h"

#include <gtest/gtest.h>
#include <functional>

#include "core/MultipleRemaining.h"
#include "inventory/CanBeDrink.h"
#include "inventory/CanBeEaten.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;

// One component set up in one way, with the message it should cause. Both texts must be non-null,
// since the test reads their first character.
struct CheckCase {
    const char* name;
    std::function<void(Engine::SceneObject&)> add;
    const char* error;    // "" for none
    const char* warning;  // "" for none
};

class CapabilityChecks : public ::testing::TestWithParam<CheckCase> {};

// The item is called Flask in each case, so a fragment that starts with that name also checks that
// the message says which item is meant. The count is compared too, so a second message of the same
// kind fails the case.
TEST_P(CapabilityChecks, AreLoggedNamingTheItem) {
    const CheckCase& c = GetParam();
    TestSupport::TestScene scene;
    auto* item = scene.Add<MultipleRemaining>("Gear/Flask");
    // The component has to be on the item before the scene starts, because the checks run at the
    // start.
    c.add(item->Object());
    scene.Start();
    const auto errors = scene.Errors();
    const auto warnings = scene.Warnings();
    // An empty text begins with the terminating zero, which reads as false, and the case then
    // demands that no error at all was logged.
    if (*c.error) {
        // A failure here ends the test before errors[0] is read from a list that may be empty.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    } else {
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
    if (*c.warning) {
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
    } else {
        EXPECT_TRUE(warnings.empty()) << warnings.front();
    }
}

// Most faulty set-ups are paired with one that differs in a single field and logs nothing. A drink
// without relief gives a warning, while the other two faults give errors.
INSTANTIATE_TEST_SUITE_P(
    Table, CapabilityChecks,
    ::testing::Values(CheckCase{"DefaultUseEvent",
                                [](Engine::SceneObject& o) { o.AddComponent<CanBeUsed>(); },
                                "Flask STILL HAS canBeUsedForSomethingEvent, CHANGE IT!", ""},
                      CheckCase{"OwnUseEvent",
                                [](Engine::SceneObject& o) {
                                    // Any change from the default event name is what this case
                                    // needs; nothing here listens for the event.
                                    o.AddComponent<CanBeUsed>()->eventToBroadcast = "UseBandages";
                                },
                                "", ""},
                      CheckCase{"DrinkWithoutRelief",
                                [](Engine::SceneObject& o) { o.AddComponent<CanBeDrink>(); }, "",
                                "custom hydration value should not be zero for drinkable objects:"},
                      CheckCase{"DrinkWithRelief",
                                [](Engine::SceneObject& o) {
                                    // A value other than zero is enough to silence the warning
                                    // that the case above expects.
                                    o.AddComponent<CanBeDrink>()->customHydrationValue = 100;
                                },
                                "", ""},
                      CheckCase{"FoodLeavingNothingNamed",
                                [](Engine::SceneObject& o) {
                                    // Only the flag is set and no product is named, which is the
                                    // contradiction reported. PlainFood leaves the flag alone and
                                    // logs nothing.
                                    o.AddComponent<CanBeEaten>()->producesGearAfterEating = true;
                                },
                                "Flask has null PRODUCE AFTER EATING COMPLETED", ""},
                      CheckCase{"PlainFood",
                                [](Engine::SceneObject& o) { o.AddComponent<CanBeEaten>(); }, "",
                                ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
