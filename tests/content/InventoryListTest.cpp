// The inventory list of the real content holds every kind of item the survivor can carry: more
// than its height shows, reached by scrolling; and what was found away from the inventory is
// listed as soon as the inventory opens.
#include <gtest/gtest.h>

#include <string>

#include "ContentGame.h"
#include "core/MultipleRemaining.h"
#include "core/SaveDataArray.h"
#include "engine/ui/ScrollRect.h"
#include "inventory/InventoryItem.h"

namespace ContentTest {
namespace {

class InventoryList : public ContentGame {};

TEST_F(InventoryList, EveryHeldKindIsListedAndTheLastCanBeScrolledTo) {
    StartNewGame("Lake", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    runner->RunSeconds(25);
    while (DismissOne()) {
    }
    int kinds = 0;
    for (auto* counter : context->ActiveScene()
                             ->FindFirst<TarnwickGame::SaveDataArray>()
                             ->GetMultipleRemainingList()) {
        if (counter->allTab) {
            // Found on the way, as a find adds it.
            if (counter->HasNothingRemaining()) {
                counter->IncreaseRemainingCountBy(1);
            }
            ++kinds;
        }
    }
    ASSERT_GT(kinds, 20);
    Press("Screens/Location/Actions/Inventory");
    Press("Screens/Inventory/Tabs/All");
    Engine::SceneObject* list = Find("Screens/Inventory/List/Visible");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(static_cast<int>(list->ChildCount()), kinds);
    const std::string last =
        "Screens/Inventory/List/Visible/" + list->Child(list->ChildCount() - 1)->Name();
    EXPECT_FALSE(input->IsClickable(last));

    Find("Screens/Inventory/List")->GetComponent<Engine::ScrollRect>()->Wheel(100);
    runner->RunSeconds(SETTLE);
    EXPECT_TRUE(input->IsClickable(last));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A harvest or a find on the way adds to the pack while the inventory is closed: opening it
// lists the new item on the tab it opens on, without picking a tab first.
TEST_F(InventoryList, AnItemFoundWhileClosedIsListedOnOpening) {
    StartNewGame("River", "PREPARED");
    ASSERT_FALSE(HasFatalFailure());
    runner->RunSeconds(25);
    while (DismissOne()) {
    }
    TarnwickGame::MultipleRemaining* carcass = Counter("Gear/Items/Deer Carcass");
    ASSERT_NE(carcass, nullptr);
    ASSERT_TRUE(carcass->HasNothingRemaining());
    Press("Screens/Location/Actions/Inventory");
    Press("Screens/Inventory/Back");
    carcass->IncreaseRemainingCountBy(1);

    Press("Screens/Location/Actions/Inventory");
    Engine::SceneObject* list = Find("Screens/Inventory/List/Visible");
    ASSERT_NE(list, nullptr);
    bool listed = false;
    for (std::size_t i = 0; i < list->ChildCount(); ++i) {
        auto* item = list->Child(i)->GetComponent<TarnwickGame::InventoryItem>();
        listed = listed || (item && item->multipleRemaining == carcass);
    }
    EXPECT_TRUE(listed);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace ContentTest
