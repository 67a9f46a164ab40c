// The tabs' buttons coloured after the open tab as it changes, with no frame step.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "inventory/InventoryHandler.h"
#include "inventory/InventoryTabHandler.h"
#include "inventory/MarkOpenInventoryTab.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;

// The fields are initialised in this order: Tab uses both the scene and the handler, so those two
// must stand above the tabs.
struct Tabs : ::testing::Test {
    TestSupport::TestScene t;
    InventoryHandler* handler = t.Add<InventoryHandler>("Inventory");
    InventoryTabHandler* food = Tab("Inventory/Tabs/Food");
    InventoryTabHandler* water = Tab("Inventory/Tabs/Water");

    // Puts the tab, its image and its marker on one scene object, which lets Marked reach the
    // other two through the tab.
    InventoryTabHandler* Tab(const std::string& path) {
        auto* tab = t.Add<InventoryTabHandler>(path);
        t.Add<Engine::Image>(path);
        t.Add<MarkOpenInventoryTab>(path)->inventoryHandler = handler;
        return tab;
    }
    // Compares the image's present colour with the marker's own openColor, so the test holds
    // whatever that colour is set to.
    bool Marked(const InventoryTabHandler* tab) const {
        const auto* mark = tab->GetComponent<MarkOpenInventoryTab>();
        return tab->GetComponent<Engine::Image>()->color == mark->openColor;
    }
};

// No frame runs between the calls and the checks, so the colours must change within
// SetCurrentlyOpenInventory itself.
TEST_F(Tabs, TheOpenTabIsMarkedAtOnce) {
    t.Start();
    EXPECT_FALSE(Marked(food));
    EXPECT_FALSE(Marked(water));
    handler->SetCurrentlyOpenInventory(food);
    EXPECT_TRUE(Marked(food));
    EXPECT_FALSE(Marked(water));
    handler->SetCurrentlyOpenInventory(water);
    EXPECT_FALSE(Marked(food));
    EXPECT_TRUE(Marked(water));
}

TEST_F(Tabs, HiddenTabsCatchUpAsTheBackpackOpens) {
    t.Start();
    handler->SetCurrentlyOpenInventory(food);
    t.Object("Inventory/Tabs")->SetActive(false);
    handler->SetCurrentlyOpenInventory(water);
    EXPECT_TRUE(Marked(food)) << "follows nothing while hidden";
    t.Object("Inventory/Tabs")->SetActive(true);
    EXPECT_FALSE(Marked(food));
    EXPECT_TRUE(Marked(water));

    // The structure version is read after a frame and again after hiding and showing the tabs;
    // equal numbers mean the toggle left it untouched.
    t.RunFrames(1);
    const std::uint64_t version = t.GetScene().StructureVersion();
    t.Object("Inventory/Tabs")->SetActive(false);
    t.Object("Inventory/Tabs")->SetActive(true);
    EXPECT_EQ(t.GetScene().StructureVersion(), version) << "the marks have no frame step";
}

}  // namespace
