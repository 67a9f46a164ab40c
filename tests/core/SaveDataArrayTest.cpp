/*
 * Checks the list of counters that SaveDataArray builds from its slots: empty slots are skipped
 * and slot order is kept. The list is fixed once the scene has started, whereas FindByName goes
 * through the slots as they are now.
 */
#include "core/SaveDataArray.h"

#include <gtest/gtest.h>

#include "core/MultipleRemaining.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::MultipleRemaining;
using TarnwickGame::SaveDataArray;

TEST(SaveDataArray, ListsTheFilledSlotsInOrderOnceAtCreation) {
    TestSupport::TestScene t;
    auto* a = t.Add<MultipleRemaining>("Gear/A");
    auto* b = t.Add<MultipleRemaining>("Gear/B");
    auto* late = t.Add<MultipleRemaining>("Gear/Late");
    auto* saved = t.Add<SaveDataArray>("Saved");
    // The empty slot in the middle shows that a gap neither ends the list nor leaves a null in it.
    saved->saveDataArray = {a, nullptr, b};
    t.Start();
    using List = std::vector<MultipleRemaining*>;
    EXPECT_EQ(saved->GetMultipleRemainingList(), (List{a, b}));
    // Added later: searched (and saved) but never listed.
    saved->saveDataArray.push_back(late);
    EXPECT_EQ(saved->GetMultipleRemainingList(), (List{a, b}));
    EXPECT_EQ(saved->FindByName("Late"), late);
    EXPECT_EQ(saved->FindByName("B"), b);
    EXPECT_EQ(saved->FindByName("Nobody"), nullptr);
}

TEST(SaveDataArray, AnInactiveSavedSetStillListsItsCounters) {
    TestSupport::TestScene t;
    auto* a = t.Add<MultipleRemaining>("Gear/A");
    auto* saved = t.Add<SaveDataArray>("Hidden/Saved");
    saved->saveDataArray = {nullptr, a};
    // Switched off before the start, so the list cannot depend on the object being active.
    t.Object("Hidden")->SetActive(false);
    t.Start();
    EXPECT_EQ(saved->GetMultipleRemainingList(), (std::vector<MultipleRemaining*>{a}));
}

}  // namespace
