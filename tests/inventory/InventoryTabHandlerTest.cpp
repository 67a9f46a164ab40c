// The tabs list the held counters of the saved set through a fixed pool of entries.
#include "inventory/InventoryTabHandler.h"

#include <gtest/gtest.h>

#include "core/MultipleRemaining.h"
#include "core/RegisterCore.h"
#include "core/SaveDataArray.h"
#include "engine/Engine.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/Text.h"
#include "inventory/InventoryHandler.h"
#include "inventory/InventoryItem.h"
#include "inventory/InventoryItemPoolHandler.h"
#include "inventory/RegisterInventory.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;

// The three flags decide which tabs list the item; the count decides only whether a listed item is
// shown.
struct Item {
    const char* name;
    int count;
    bool all, water, gear;
};

// Four items in the saved set, a pool of three entries and two tabs over them.
struct Inventory {
    // Counters and entries are kept in creation order, so items[1] is the Water Bottle and
    // entries[0] is the first entry in the pool.
    TestSupport::TestScene scene;
    std::vector<MultipleRemaining*> items;
    std::vector<InventoryItem*> entries;
    InventoryItemPoolHandler* pool = nullptr;
    InventoryTabHandler* allTab = nullptr;
    InventoryTabHandler* waterTab = nullptr;
    InventoryHandler* handler = nullptr;

    // A pool smaller than the number of held kinds forces the pool to grow; three entries are
    // enough for either tab as the items stand.
    explicit Inventory(int poolSize = 3) {
        // Each item covers a case: the bottle is on both tabs, the knife is listed but not held,
        // and Rain Water is missing from the all tab.
        const Item list[] = {{"Stick", 4, true, false, false},
                             {"Water Bottle", 2, true, true, false},
                             {"Knife", 0, true, false, true},
                             {"Rain Water", 1, false, true, false}};
        // The pool copies entries by their registered types.
        Engine::RegisterUi(scene.Ctx().Types());
        RegisterCore(scene.Ctx().Types());
        RegisterInventory(scene.Ctx().Types());
        auto* saved = scene.Add<SaveDataArray>("Systems/Saved");
        for (const Item& item : list) {
            auto* counter = scene.Add<MultipleRemaining>(std::string("Items/") + item.name);
            counter->remainingCount = item.count;
            counter->allTab = item.all;
            counter->waterTab = item.water;
            counter->gearTab = item.gear;
            counter->skipInventory = false;
            counter->takesSpace = 1;
            items.push_back(counter);
            saved->saveDataArray.push_back(counter);
        }
        scene.Object("Ui/Visible");
        pool = scene.Add<InventoryItemPoolHandler>("Ui/Pool");
        pool->visibleInventory = scene.Object("Ui/Visible");
        pool->hiddenInventory = scene.Object("Ui/Hidden");
        for (int i = 0; i < poolSize; ++i) {
            // Entries start under the hidden parent, so before the first populate nothing is shown
            // and Hidden() equals the pool size.
            const std::string path = "Ui/Hidden/Entry" + std::to_string(i);
            auto* entry = scene.Add<InventoryItem>(path);
            // The labels are children of the entry, so copying the entry brings labels of its own
            // with it.
            entry->itemNameUI = scene.Add<Engine::Text>(path + "/Name");
            entry->weightUI = scene.Add<Engine::Text>(path + "/Weight");
            entry->remainingUI = scene.Add<Engine::Text>(path + "/Remaining");
            entries.push_back(entry);
            pool->inventoryItems.push_back(entry);
        }
        allTab = MakeTab("Ui/AllTab", saved);
        allTab->isAllTab = true;
        waterTab = MakeTab("Ui/WaterTab", saved);
        waterTab->isWaterTab = true;
        handler = scene.Add<InventoryHandler>("Ui/Inventory");
        handler->inventoryTabs = {allTab, waterTab};
        handler->defaultInventoryToOpen = allTab;
        // Start comes after all the wiring because a tab reports missing references when it
        // starts.
        scene.Start();
    }

    InventoryTabHandler* MakeTab(const std::string& path, SaveDataArray* saved) {
        auto* tab = scene.Add<InventoryTabHandler>(path);
        tab->remainingArray = saved;
        tab->inventoryItemSelectHandler = scene.Object("Ui/Selected");
        tab->poolHandler = pool;
        return tab;
    }

    // Reads the names in child order, so comparing the result checks the order on screen as well
    // as the contents.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const auto& child : scene.GetScene().Find("Ui/Visible")->Children()) {
            names.push_back(child->GetComponent<InventoryItem>()->itemNameUI->GetText());
        }
        return names;
    }
    std::size_t Hidden() { return scene.GetScene().Find("Ui/Hidden")->ChildCount(); }
};

TEST(InventoryTabHandler, ListsHeldItemsInSavedSetOrder) {
    Inventory inv;
    inv.handler->PopulateInventories();
    EXPECT_EQ(inv.handler->currentlyOpenTab, inv.allTab);
    EXPECT_EQ(inv.allTab->multipleRemainingList.size(), 3u) << "the empty knife is listed too";
    EXPECT_EQ(inv.Shown(), (std::vector<std::string>{"STICK", "WATER BOTTLE"}));
    // Three entries less the two in use.
    EXPECT_EQ(inv.Hidden(), 1u);
    // The stick's takesSpace is 1 and stays 1 on the label although four are held.
    EXPECT_EQ(inv.entries[0]->weightUI->GetText(), "1");
    EXPECT_EQ(inv.entries[0]->remainingUI->GetText(), "4 剩下的");

    // Choosing the tab is followed by a refresh, after which the same three entries show the water
    // items.
    inv.handler->SetCurrentlyOpenInventory(inv.waterTab);
    inv.handler->RefreshInventory();
    EXPECT_EQ(inv.Shown(), (std::vector<std::string>{"WATER BOTTLE", "RAIN WATER"}));
}

TEST(InventoryTabHandler, ATabWithTwoFlagsListsACounterSharingBothTwice) {
    Inventory inv;
    inv.waterTab->isAllTab = true;
    inv.waterTab->Populate();
    const auto& list = inv.waterTab->multipleRemainingList;
    // Water, then all, in the flag order food, water, gear, wood, all, wild.
    ASSERT_EQ(list.size(), 5u);
    // The tab goes through the counters one by one and tests every flag for each, so a double
    // stands next to itself: Stick, Water Bottle, Water Bottle, Knife, Rain Water. Going flag by
    // flag would have put the first bottle at index 0.
    EXPECT_EQ(list[1], inv.items[1]);
    EXPECT_EQ(list[2], inv.items[1]);
}

TEST(InventoryItemPoolHandler, GrowsByCopiesOfAnEntryWhenMoreKindsAreHeldThanItHas) {
    Inventory inv(1);
    // Makes the knife the third held kind, two more than the single entry can show.
    inv.items[2]->SetRemainingCountTo(1);
    inv.handler->PopulateInventories();
    EXPECT_EQ(inv.Shown(), (std::vector<std::string>{"STICK", "WATER BOTTLE", "KNIFE"}));
    ASSERT_EQ(inv.pool->inventoryItems.size(), 3u);
    // Each copy writes its own labels, under a name of its own.
    EXPECT_EQ(inv.pool->inventoryItems[1]->remainingUI->GetText(), "2 剩下的");
    // The original still has the stick's count, so the copy's writing did not reach its label.
    EXPECT_EQ(inv.entries[0]->remainingUI->GetText(), "4 剩下的");
    // The copy is numbered by its place in the pool, counting from 1.
    EXPECT_EQ(inv.pool->inventoryItems[2]->Object().Name(), "Entry 3");

    // Fewer items later: the copies are reused and stay in the pool, hidden.
    inv.items[0]->SetRemainingCountTo(0);
    inv.handler->RefreshInventory();
    EXPECT_EQ(inv.Shown(), (std::vector<std::string>{"WATER BOTTLE", "KNIFE"}));
    EXPECT_EQ(inv.pool->inventoryItems.size(), 3u);
    EXPECT_EQ(inv.Hidden(), 1u);
    // Growing the pool must not be reported as running into its limit.
    for (const std::string& warning : inv.scene.Warnings()) {
        EXPECT_EQ(warning.find("limit reached"), std::string::npos) << warning;
    }
}

TEST(InventoryItemPoolHandler, RefreshingHidesItemsThatRanOut) {
    Inventory inv;
    inv.handler->PopulateInventories();
    inv.items[0]->SetRemainingCountTo(0);
    inv.items[1]->SetRemainingCountTo(1);
    // No handler is called here: the event raised when the item screen closes has to bring the
    // refresh by itself.
    inv.scene.Bus().Raise("closedSelectedInventoryItemScreen");
    EXPECT_EQ(inv.Shown(), (std::vector<std::string>{"WATER BOTTLE"}));
    // The second entry, not the one the stick had, carries the bottle's new count.
    EXPECT_EQ(inv.entries[1]->remainingUI->GetText(), "1 剩下的");
    EXPECT_EQ(inv.allTab->multipleRemainingList.size(), 3u) << "the lists are never pruned";
}

TEST(InventoryTabHandler, MissingSettingsAreReported) {
    TestSupport::TestScene scene;
    // None of the references that MakeTab fills are set, and starting must give exactly two
    // errors.
    scene.Add<InventoryTabHandler>("Tab");
    scene.Start();
    const std::vector<std::string> errors = scene.Errors();
    ASSERT_EQ(errors.size(), 2u);
    // The second text is contained in this one, so the longer message has to be looked for at its
    // own place, first.
    EXPECT_NE(errors[0].find("really bad bad bad!"), std::string::npos);
    EXPECT_NE(errors[1].find("bad bad bad!"), std::string::npos);
}

}  // namespace
