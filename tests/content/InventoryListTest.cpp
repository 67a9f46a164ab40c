// The inventory list of the real content holds every kind of item the survivor can carry: more
// than its height shows, reached by scrolling.
#include <gtest/gtest.h>

#include <string>

#include "ContentGame.h"
#include "core/SaveDataArray.h"
#include "engine/ui/ScrollRect.h"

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

}  // namespace
}  // namespace ContentTest
