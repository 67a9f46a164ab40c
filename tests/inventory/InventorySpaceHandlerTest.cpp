// Carrying space over the all-items tab against the allowance, and the travel blocker.
#include "inventory/InventorySpaceHandler.h"

#include <gtest/gtest.h>

#include "core/MultipleRemaining.h"
#include "core/SaveDataArray.h"
#include "engine/Engine.h"
#include "inventory/InventoryShowHideHandler.h"
#include "inventory/InventoryTabHandler.h"
#include "inventory/IsCarryingTooMuch.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;

// A small scene wired the way the space is worked out: the saved set feeds the all-items tab, the
// space handler sums over that tab, and its verdict switches the travel blocker. The allowance is
// 6 before any carrying item is held.
struct Carrying {
    TestSupport::TestScene scene;
    MultipleRemaining* load = nullptr;
    MultipleRemaining* backpack = nullptr;
    InventoryTabHandler* tab = nullptr;
    InventorySpaceHandler* space = nullptr;
    Engine::SceneObject* blocker = nullptr;

    Carrying() {
        load = scene.Add<MultipleRemaining>("Items/Stones");
        // Puts the counter on the all-items tab, the only list the space handler is given; without
        // the flag the load would not be counted.
        load->allTab = true;
        load->remainingMax = 100;
        backpack = scene.Add<MultipleRemaining>("Items/Backpack");
        backpack->allTab = true;
        // Holding one raises the allowance from 6 to 10.
        backpack->increasesCarryingSpace = 4;
        auto* saved = scene.Add<SaveDataArray>("Systems/Saved");
        saved->saveDataArray = {load, backpack};
        tab = scene.Add<InventoryTabHandler>("Ui/All");
        tab->isAllTab = true;
        tab->remainingArray = saved;
        tab->inventoryItemSelectHandler = scene.Object("Ui/Selected");
        blocker = scene.Object("Travel/NotAvailable");
        auto* travel = scene.Add<IsCarryingTooMuch>("Travel");
        travel->notAvailableContainer = blocker;
        space = scene.Add<InventorySpaceHandler>("Ui/Space");
        space->allInventory = tab;
        space->isCarryingTooMuchToTravelHandler = travel;
        scene.Start();
        // Fills the tab's list from the saved set. Both counters are listed even at zero, so the
        // tests can change counts afterwards without populating again.
        tab->Populate();
    }
};

struct SpaceCase {
    // The expected space is takesSpace once, plus perOne for each item held, plus perThree for
    // each full three. With 1, 1, 0 and 3 held that is 1 + 3 = 4; with 0, 0, 1 and 5 held, one
    // full three gives 1. A count of zero or less takes nothing.
    int takesSpace, perOne, perThree, count, expected;
};

class SpaceOfOneCounter : public ::testing::TestWithParam<SpaceCase> {};

TEST_P(SpaceOfOneCounter, SumsItsThreeSettings) {
    Carrying c;
    const SpaceCase& p = GetParam();
    c.load->takesSpace = p.takesSpace;
    c.load->takesAdditionalSpacePerRemaining = p.perOne;
    c.load->takesAdditionalSpacePerRemainingThree = p.perThree;
    c.load->remainingCount = p.count;
    // No event is raised after the settings change, so the sum has to be worked out at the call.
    // The backpack is not held and adds nothing.
    EXPECT_EQ(c.space->GetCurrentSpaceUsed(), p.expected);
}

INSTANTIATE_TEST_SUITE_P(InventorySpaceHandler, SpaceOfOneCounter,
                         ::testing::Values(SpaceCase{0, 0, 1, 1, 0}, SpaceCase{0, 0, 1, 2, 0},
                                           SpaceCase{0, 0, 1, 3, 1}, SpaceCase{0, 0, 1, 5, 1},
                                           SpaceCase{0, 0, 1, 6, 2}, SpaceCase{1, 1, 0, 3, 4},
                                           SpaceCase{2, 0, 0, 0, 0},  // not held: no space
                                           SpaceCase{1, 1, 0, -5, 0}));

TEST(InventorySpaceHandler, MoreThanTheAllowanceBlocksTravel) {
    Carrying c;
    c.load->takesAdditionalSpacePerRemaining = 1;
    // With one space per item, 6 fills the allowance exactly and may still travel; 7 is the first
    // count that blocks.
    for (const auto& [held, blocked] : {std::pair{6, false}, std::pair{7, true}}) {
        c.load->remainingCount = held;
        // The count was written directly, so this event is what makes the blocker catch up.
        c.scene.Bus().Raise("AfterInventoryActionCompleted");
        EXPECT_EQ(c.space->GetMaxCarrySpace(), 6);
        EXPECT_EQ(c.space->IsCarryingTooMuch(), blocked) << held;
        EXPECT_EQ(c.blocker->ActiveSelf(), blocked) << held;
        // The fill is not capped at 1: 7 held gives about 1.17.
        EXPECT_FLOAT_EQ(c.space->GetFillPercent(), held / 6.0f);
    }
    // A carrying item raises the allowance; the next refresh lifts the block.
    c.backpack->remainingCount = 1;
    EXPECT_TRUE(c.blocker->ActiveSelf()) << "held items alone do not update the blocker";
    c.scene.Bus().Raise("InventoryRefreshCompleted");
    EXPECT_EQ(c.space->GetMaxCarrySpace(), 10);
    EXPECT_FALSE(c.blocker->ActiveSelf());
}

TEST(InventorySpaceHandler, ANegativeCountAddsNoCarryingSpace) {
    Carrying c;
    c.backpack->remainingCount = -2;
    // Multiplying the count straight through would give 6 - 2 * 4 = -2.
    EXPECT_EQ(c.space->GetMaxCarrySpace(), 6);
}

TEST(InventoryShowHideHandler, TogglesBetweenItsTwoPlaces) {
    TestSupport::TestScene scene;
    auto* toggle = scene.Add<InventoryShowHideHandler>("Button");
    toggle->hiddenInventory = scene.Object("Hidden");
    toggle->visibleInventory = scene.Object("Visible");
    toggle->inventory = scene.Object("Hidden/Inventory");
    scene.Start();
    toggle->ToggleInventory();
    // Showing means moving the inventory object under another parent, so the parent is checked
    // along with the flag.
    EXPECT_EQ(toggle->inventory->Parent(), toggle->visibleInventory);
    EXPECT_TRUE(toggle->isVisible);
    toggle->ToggleInventory();
    EXPECT_EQ(toggle->inventory->Parent(), toggle->hiddenInventory);
    EXPECT_FALSE(toggle->isVisible);
}

}  // namespace
