/*
 * Checks what RequiredGear answers from a counter and a needed amount: whether crafting is
 * possible, whether more than one is needed, and the two texts shown to the player. The tests
 * change the count through the counter and then query the record. They also cover a record without
 * gear and the field names that reflection exposes.
 */
#include "core/RequiredGear.h"

#include <gtest/gtest.h>

#include "engine/Error.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::MultipleRemaining;
using TarnwickGame::RequiredGear;

TEST(RequiredGear, AnswersFromTheCountOfItsGear) {
    struct Case {
        int amount;
        int count;
        bool multiple, canCraft;
        const char* consumes;
        const char* youHave;
    };
    TestSupport::TestScene t;
    auto* rope = t.Add<MultipleRemaining>("Gear/Rope");
    // The maximum has to lie above the largest count in the table, or setting 12 would not reach
    // the "10+" text.
    rope->remainingMax = 99;
    t.Start();
    // The exact count is shown up to 10 and "10+" above it, so 10 gives "10 Rope" and 12 gives
    // "10+ Rope". Needing 2 with 1 in stock cannot be crafted, while 2 of 2 can.
    for (Case c :
         {Case{2, 1, true, false, "2 Rope", "1 Rope"}, Case{2, 2, true, true, "2 Rope", "2 Rope"},
          Case{1, 10, false, true, "1 Rope", "10 Rope"},
          Case{1, 12, false, true, "1 Rope", "10+ Rope"},
          Case{1, 0, false, false, "1 Rope", "0 Rope"}}) {
        // The record is built before the count is set, so its answers must come from the counter
        // at the time of the query.
        RequiredGear need{rope, c.amount};
        rope->SetRemainingCountTo(c.count);
        EXPECT_EQ(need.GetRequiresMultiple(), c.multiple) << c.amount;
        EXPECT_EQ(need.GetCanBeCrafted(), c.canCraft) << c.amount << " of " << c.count;
        EXPECT_EQ(need.GetConsumesText(), c.consumes);
        EXPECT_EQ(need.GetYouHaveText(), c.youHave);
        EXPECT_EQ(need.GetRequiredAmount(), c.amount);
        EXPECT_EQ(need.GetRemaining(), rope);
        EXPECT_EQ(need.GetRequiredGear(), t.Object("Gear/Rope"));
    }
    EXPECT_EQ(RequiredGear{}.amount, 1);
}

TEST(RequiredGear, NamesItsGearByTheItemNameThePlayerReads) {
    TestSupport::TestScene t;
    auto* bottle = t.Add<MultipleRemaining>("Gear/Water Bottle");
    bottle->remainingMax = 2;
    // With an item name set, the texts use it in place of the object's name, "Water Bottle".
    bottle->itemName = "水壶";
    t.Start();
    bottle->SetRemainingCountTo(1);
    RequiredGear need{bottle, 2};
    EXPECT_EQ(need.GetConsumesText(), "2 水壶");
    EXPECT_EQ(need.GetYouHaveText(), "1 水壶");
}

TEST(RequiredGear, WithoutGearItsQueriesFailClearly) {
    RequiredGear none;
    EXPECT_EQ(none.GetRemaining(), nullptr);
    EXPECT_THROW((void)none.GetCanBeCrafted(), Engine::Error);
    EXPECT_THROW((void)none.GetYouHaveText(), Engine::Error);
}

TEST(RequiredGear, IsAReflectedRecord) {
    const auto& type = Engine::ValueTypeOf<std::vector<RequiredGear>>();
    ASSERT_EQ(type.element->kind, Engine::ValueKind::Record);
    ASSERT_NE(type.element->record->FindField("gear"), nullptr);
    ASSERT_NE(type.element->record->FindField("amount"), nullptr);
}

}  // namespace
