/*
 * Builds a small crafting scene and checks into which container Populate moves each recipe, given
 * the difficulty level and the counts of the starting gear. Each test sets up its scene, starts it
 * and then calls Populate, and most read the result back as the names of the containers' children.
 * Level and counts are set before the start. Populate moves scene objects rather than filling a
 * list of its own, so a recipe that reaches one container is gone from the one it came from.
 */
#include "gamestate/SpecialCraftingRecipes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::GameDifficulty;
using TarnwickGame::MultipleRemaining;
using TarnwickGame::ShowSpecialCraftingRecipe;
using TarnwickGame::SpecialCraftingRecipes;

// Names come in child order, so the comparisons fix the order of the list as well as its members:
// at level 20 Bow and Snare must follow Spear, and Torch must come last.
std::vector<std::string> ChildNames(const Engine::SceneObject* container) {
    std::vector<std::string> names;
    for (auto& child : container->Children()) {
        names.push_back(child->Name());
    }
    return names;
}

// The scene's design-time arrangement: a craftable list, a hidden list, the harder levels'
// recipes, two recipes that need starting gear and the always-available extras.
struct Recipes {
    Recipes() {
        difficulty = scene.Add<GameDifficulty>("Systems/Difficulty");
        craftable = scene.Object("Crafting/CanBeCrafted");
        scene.Object("Crafting/CanBeCrafted/Spear");
        notAvailable = scene.Object("Crafting/NotAvailable");
        harder = scene.Object("Crafting/SurvivorOrExtreme");
        scene.Object("Crafting/SurvivorOrExtreme/Bow");
        scene.Object("Crafting/SurvivorOrExtreme/Snare");
        always = scene.Object("Crafting/Always");
        scene.Object("Crafting/Always/Torch");
        fishingLine = scene.Add<MultipleRemaining>("Gear/Fishing Line");
        tarp = scene.Add<MultipleRemaining>("Gear/Tarp");
        recipes = scene.Add<SpecialCraftingRecipes>("Systems/SpecialRecipes");
        // Each entry ties a counter to the recipe that depends on it. Both recipes start under
        // Crafting/Special, outside the containers compared, so finding one in the craftable or
        // the unavailable list proves that Populate put it there.
        recipes->specialCraftingRecipes = {
            ShowSpecialCraftingRecipe{fishingLine, scene.Object("Crafting/Special/Fishing Rod")},
            ShowSpecialCraftingRecipe{tarp, scene.Object("Crafting/Special/Tarp Shelter")}};
        recipes->canBeCraftedParentTransform = craftable;
        recipes->notAvailableForCraftingTransform = notAvailable;
        recipes->survivorOrExtremeCraftingRecipesTransform = harder;
        recipes->alwaysAvailableCraftingRecipesTransform = always;
        recipes->gamedifficulty = difficulty;
    }

    // The pointers below lead to objects made through this scene and are not freed here, so they
    // are of use only as long as the scene lives.
    TestSupport::TestScene scene;
    GameDifficulty* difficulty;
    Engine::SceneObject *craftable, *notAvailable, *harder, *always;
    MultipleRemaining *fishingLine, *tarp;
    SpecialCraftingRecipes* recipes;
};

TEST(SpecialCraftingRecipes, LevelAndStartingGearDecideWhatCanBeCrafted) {
    struct Case {
        int level;
        int fishingLine, tarp;
        std::vector<std::string> craftable, notAvailable, harder;
    };
    // At level 10 Bow and Snare stay in their own container, at 20 and 30 they move to the
    // craftable one. A gear recipe follows its own counter at each level: with 1 fishing line and
    // 0 tarps, Fishing Rod can be crafted and Tarp Shelter cannot.
    const std::vector<Case> cases = {
        {10, 1, 0, {"Spear", "Fishing Rod", "Torch"}, {"Tarp Shelter"}, {"Bow", "Snare"}},
        {20, 0, 0, {"Spear", "Bow", "Snare", "Torch"}, {"Fishing Rod", "Tarp Shelter"}, {}},
        {30, 1, 1, {"Spear", "Bow", "Snare", "Fishing Rod", "Tarp Shelter", "Torch"}, {}, {}},
        // A count below zero is still "not zero", as the counter's own test has it.
        {20, -1, 0, {"Spear", "Bow", "Snare", "Fishing Rod", "Torch"}, {"Tarp Shelter"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Populate empties its source containers, so each case needs a scene of its own; a second
        // run on the same one would find the recipes already moved.
        Recipes fresh;
        fresh.difficulty->SetCurrentDifficulty(c.level);
        fresh.fishingLine->remainingCount = c.fishingLine;
        fresh.tarp->remainingCount = c.tarp;
        fresh.scene.Start();
        fresh.recipes->Populate();
        EXPECT_EQ(ChildNames(fresh.craftable), c.craftable);
        EXPECT_EQ(ChildNames(fresh.notAvailable), c.notAvailable);
        EXPECT_EQ(ChildNames(fresh.harder), c.harder);
        EXPECT_TRUE(fresh.always->Children().empty());
    }
}

TEST(SpecialCraftingRecipes, RecipesAreDecidedOnceAndLosingTheItemLaterChangesNothing) {
    Recipes r;
    r.difficulty->SetCurrentDifficulty(20);
    r.tarp->remainingCount = 1;
    r.scene.Start();
    r.recipes->Populate();
    // The count drops from 1 to 0 only after Tarp Shelter has been placed. A list worked out again
    // from the counts would lose it here.
    r.tarp->ReduceRemainingCountToZero();
    EXPECT_EQ(ChildNames(r.craftable),
              (std::vector<std::string>{"Spear", "Bow", "Snare", "Tarp Shelter", "Torch"}));
}

TEST(SpecialCraftingRecipes, ACraftableListThatIsASourceContainerIsRefusedNotLoopedOver) {
    Recipes r;
    r.difficulty->SetCurrentDifficulty(20);
    // Source and destination are now the same container, so moving its children to its own end
    // would never run out of children. One error is expected in place of that move, while the rest
    // of Populate still runs and adds Torch. Bow and Snare stay put because nothing points to
    // their container any more.
    r.recipes->survivorOrExtremeCraftingRecipesTransform = r.craftable;
    r.scene.Start();
    r.recipes->Populate();
    EXPECT_EQ(r.scene.Errors().size(), 1u);
    EXPECT_EQ(ChildNames(r.craftable), (std::vector<std::string>{"Spear", "Torch"}));
    EXPECT_EQ(ChildNames(r.harder), (std::vector<std::string>{"Bow", "Snare"}));
}

TEST(SpecialCraftingRecipes, WithoutItsContainersOrDifficultyPopulateIsAConfigurationError) {
    TestSupport::TestScene scene;
    auto* recipes = scene.Add<SpecialCraftingRecipes>("Systems/SpecialRecipes");
    scene.Start();
    // The start only logs the three errors and returns; the exception comes when Populate is
    // called.
    EXPECT_EQ(scene.Errors().size(), 3u);
    EXPECT_THROW(recipes->Populate(), Engine::Error);
}

}  // namespace
