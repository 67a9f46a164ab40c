// A recipe's answers: whether it can be made with what is held, the texts of what it needs and
// what is held, and what using up its materials takes and gives.
#include "inventory/CraftingRecipe.h"

#include <gtest/gtest.h>

#include "inventory/CraftingSceneKit.h"

namespace {

struct HeldCase {
    const char* name;
    int knife, wood, spears;
    bool canBeCrafted;
};

class CanBeCrafted : public ::testing::TestWithParam<HeldCase> {};

// The spear needs the knife (kept) and two pieces of wood (used up), and makes one spear at most.
TEST_P(CanBeCrafted, NeedsEveryToolAndMaterialAndRoomForTheProduct) {
    const HeldCase& c = GetParam();
    CraftingTest::CraftingScene t;
    t.SetItem("Knife", c.knife);
    t.SetItem("Wood", c.wood);
    t.SetItem("Spear", c.spears);
    EXPECT_EQ(t.Recipe("Spear")->GetCanBeCrafted(), c.canBeCrafted);
}

INSTANTIATE_TEST_SUITE_P(Table, CanBeCrafted,
                         ::testing::Values(HeldCase{"Everything", 1, 2, 0, true},
                                           HeldCase{"MoreThanEnough", 1, 9, 0, true},
                                           HeldCase{"OneWoodShort", 1, 1, 0, false},
                                           HeldCase{"NoWood", 1, 0, 0, false},
                                           HeldCase{"NoKnife", 0, 2, 0, false},
                                           HeldCase{"NeitherToolNorMaterial", 0, 0, 0, false},
                                           HeldCase{"ProductAtItsMaximum", 1, 2, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CraftingRecipe, TextsListToolsThenMaterialsWithWhatIsHeld) {
    CraftingTest::CraftingScene t;
    TarnwickGame::CraftingRecipe* spear = t.Recipe("Spear");
    EXPECT_EQ(spear->GetConsumesText(), "1 小刀, 2 木柴");
    EXPECT_EQ(spear->GetYouHaveText(), "1 小刀, 3 木柴");
    t.SetItem("Wood", 12);
    EXPECT_EQ(spear->GetYouHaveText(), "1 小刀, 10+ 木柴");
    // A recipe that needs nothing has nothing to list.
    spear->RequiresGear.clear();
    spear->ConsumesGear.clear();
    EXPECT_EQ(spear->GetConsumesText(), "");
    EXPECT_TRUE(spear->GetCanBeCrafted());
}

TEST(CraftingRecipe, UsingUpTakesTheAmountsAndNeverTheTools) {
    CraftingTest::CraftingScene t;
    TarnwickGame::CraftingRecipe* spear = t.Recipe("Spear");
    spear->UseUpMaterials();
    spear->AddProduct();
    EXPECT_EQ(t.Item("Wood"), 1);
    EXPECT_EQ(t.Item("Knife"), 1);
    EXPECT_EQ(t.Item("Spear"), 1);
    // Taking more than is held stops at nothing; the product stops at its maximum.
    spear->UseUpMaterials();
    spear->AddProduct();
    EXPECT_EQ(t.Item("Wood"), 0);
    EXPECT_EQ(t.Item("Spear"), 1);
}

TEST(CraftingRecipe, ARecipeThatTakesEverythingMakesAsManyAsItTook) {
    CraftingTest::CraftingScene t;
    TarnwickGame::CraftingRecipe* kindling = t.Recipe("Kindling");
    ASSERT_EQ(t.Item("Sticks"), 7);
    kindling->UseUpMaterials();
    kindling->AddProduct();
    EXPECT_EQ(t.Item("Sticks"), 0);
    EXPECT_EQ(t.Item("Kindling"), 7);
    EXPECT_EQ(kindling->GetAmountOfConsumed(), 7);
}

TEST(CraftingRecipe, WithoutAProductItCannotSayWhetherItCanBeMade) {
    CraftingTest::CraftingScene t;
    TarnwickGame::CraftingRecipe* spear = t.Recipe("Spear");
    spear->producesGear = nullptr;
    EXPECT_THROW((void)spear->GetCanBeCrafted(), Engine::Error);
}

}  // namespace
