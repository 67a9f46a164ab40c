// The director and its starting gear wired the way the survival scene writes them, so the scene
// keys of these components are checked against the loader and not only against the C++ names.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DebugHandler.h"
#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "engine/Context.h"
#include "engine/SceneLoader.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/Text.h"
#include "gamestate/AddOneRandomStartingGear.h"
#include "gamestate/IncreaseStartingGear.h"
#include "gamestate/SpecialCraftingRecipes.h"
#include "wildlife/AIDirector.h"
#include "wildlife/AIDirectorModifier.h"

namespace {

using namespace TarnwickGame;

// Objects under Systems name paths in Gear and Crafting that come later in the text, so the loader
// has to resolve references after it has built the whole tree. The gear counters give no count and
// are expected to start at zero, which lets the test read a granted item as 1. Renaming an object
// here means changing each path that mentions it, both in this text and in the test below.
constexpr const char* SCENE = R"({ "objects": [
  { "name": "Systems", "children": [
    { "name": "Difficulty", "components": [ { "type": "GameDifficulty", "currentDifficulty": 10 } ] },
    { "name": "EasyGear", "components": [
      { "type": "IncreaseStartingGear", "startingGearToIncrease": ["Gear/Matches", "Gear/Rope"] } ] },
    { "name": "RandomTool", "components": [
      { "type": "AddOneRandomStartingGear", "randomStartingGear": ["Gear/Fishing Line"] } ] },
    { "name": "Behaviour", "components": [ { "type": "AIDirectorModifier" } ] },
    { "name": "AIDirector", "components": [
      { "type": "AIDirector", "gameDifficulty": "Systems/Difficulty",
        "milesTraveled": "Gear/Miles Traveled", "milesFromSafety": "Gear/Miles From Safety",
        "milesToNextGreatLocation": "Gear/Miles To Great Location",
        "increaseOnEasy": "Systems/EasyGear", "randomStartingGear": ["Systems/RandomTool"],
        "hoursMustPassBeforeTrapCanTrigger": "Gear/Trap Hours", "daysSurvived": "Gear/Days",
        "aiBehavior": "Systems/Behaviour", "SHTFmodifier": "Gear/SHTF",
        "oddsOfFailingToDismantleTrapsDuringLateGame": 35, "debugHandler": "Systems/Debug" } ] },
    { "name": "Debug", "components": [
      { "type": "DebugHandler", "textUI": "Systems/Debug/Console/Text", "container": "Systems/Debug/Console" } ],
      "children": [ { "name": "Console", "children": [
        { "name": "Text", "components": [ { "type": "Text" } ] } ] } ] },
    { "name": "SpecialRecipes", "components": [
      { "type": "SpecialCraftingRecipes", "gamedifficulty": "Systems/Difficulty",
        "canBeCraftedParentTransform": "Crafting/CanBeCrafted",
        "notAvailableForCraftingTransform": "Crafting/NotAvailable",
        "survivorOrExtremeCraftingRecipesTransform": "Crafting/Harder",
        "alwaysAvailableCraftingRecipesTransform": "Crafting/Always",
        "specialCraftingRecipes": [
          { "requiredStartingGear": "Gear/Fishing Line",
            "craftingRecipeUItransform": "Crafting/Special/Fishing Rod" },
          { "requiredStartingGear": "Gear/Tarp",
            "craftingRecipeUItransform": "Crafting/Special/Tarp Shelter" } ] } ] } ] },
  { "name": "Gear", "children": [
    { "name": "Matches", "components": [ { "type": "MultipleRemaining" } ] },
    { "name": "Rope", "components": [ { "type": "MultipleRemaining" } ] },
    { "name": "Fishing Line", "components": [ { "type": "MultipleRemaining" } ] },
    { "name": "Tarp", "components": [ { "type": "MultipleRemaining" } ] },
    { "name": "Miles Traveled", "components": [ { "type": "MultipleRemaining", "remainingMax": 999 } ] },
    { "name": "Miles From Safety", "components": [
      { "type": "MultipleRemaining", "remainingCount": 60, "remainingMax": 999 } ] },
    { "name": "Miles To Great Location", "components": [ { "type": "MultipleRemaining", "remainingMax": 99 } ] },
    { "name": "Trap Hours", "components": [ { "type": "MultipleRemaining", "remainingMax": 200 } ] },
    { "name": "Days", "components": [ { "type": "MultipleRemaining", "remainingMax": 999 } ] },
    { "name": "SHTF", "components": [ { "type": "MultipleRemaining", "remainingMax": 100 } ] } ] },
  { "name": "Crafting", "children": [
    { "name": "CanBeCrafted" }, { "name": "NotAvailable" }, { "name": "Always" },
    { "name": "Harder", "children": [ { "name": "Bow" } ] },
    { "name": "Special", "children": [ { "name": "Fishing Rod" }, { "name": "Tarp Shelter" } ] } ] }
] })";

TEST(AIDirectorScene, ANewEasyGameGrantsItsGearAndUnlocksTheRecipesItBrings) {
    Engine::Context context;
    // Keeps the game's own log lines out of the test output; they are still counted and can be
    // queried below.
    context.Logger().SetEchoToStandardError(false);
    // Fixed so that any random choice made while the scene loads or the new game begins is the
    // same in each run.
    context.SetFixedSeed(5);
    auto& types = context.Types();
    // The loader finds components by these strings, so each type named in the scene text has to be
    // registered before LoadText runs. Text is not listed here because RegisterUi brings in the
    // interface types.
    types.Register<MultipleRemaining>("MultipleRemaining");
    types.Register<GameDifficulty>("GameDifficulty");
    types.Register<IncreaseStartingGear>("IncreaseStartingGear");
    types.Register<AddOneRandomStartingGear>("AddOneRandomStartingGear");
    types.Register<AIDirectorModifier>("AIDirectorModifier");
    types.Register<AIDirector>("AIDirector");
    types.Register<SpecialCraftingRecipes>("SpecialCraftingRecipes");
    types.Register<DebugHandler>("DebugHandler");
    Engine::RegisterUi(types);

    Engine::SceneLoader loader(context, TARNWICK_CONTENT_DIR);
    Engine::LoadedScene loaded = loader.LoadText(SCENE, "scenes/survival-part.jsonc");
    // Stops the test on a loading error, with the errors printed, because the lines below use the
    // scene pointer without checking it.
    ASSERT_TRUE(loaded.Ok()) << Engine::Describe(loaded.errors);
    // The raw pointer is taken before the next line moves the scene into the context, after which
    // loaded.scene no longer holds it.
    Engine::Scene* scene = loaded.scene.get();
    context.SetActiveScene(std::move(loaded.scene));
    // The director reports missing counters as errors when it is first activated, so a count of
    // zero shows that the keys for those counters reached their fields.
    EXPECT_EQ(context.Logger().Count(Engine::LogLevel::Error), 0);

    // Looks up a counter by its scene path. Both the object and its component are used unchecked,
    // so pass only paths that SCENE gives a MultipleRemaining.
    auto count = [&](const char* path) {
        return scene->Find(path)->GetComponent<MultipleRemaining>()->GetRemainingCount();
    };
    auto* director = scene->Find("Systems/AIDirector")->GetComponent<AIDirector>();
    // The scene sets 35 explicitly, and reading it back shows that a plain number is carried over
    // as well as the object references.
    EXPECT_EQ(director->oddsOfFailingToDismantleTrapsDuringLateGame, 35);
    EXPECT_NE(director->aiBehavior, nullptr);
    director->InitNewGame();
    // Matches and Rope come from the easy-level list, each raised by one. Fishing Line comes from
    // the random group, which has a single entry and so leaves nothing to chance.
    EXPECT_EQ(count("Gear/Matches"), 1);
    EXPECT_EQ(count("Gear/Rope"), 1);
    EXPECT_EQ(count("Gear/Fishing Line"), 1);
    // The new game's line reaches the on-screen console.
    EXPECT_NE(scene->Find("Systems/Debug/Console/Text")
                  ->GetComponent<Engine::Text>()
                  ->GetText()
                  .find("...new easy game"),
              std::string::npos);

    // Has to follow InitNewGame, because the recipes are sorted by the gear the player holds at
    // this moment.
    scene->Find("Systems/SpecialRecipes")->GetComponent<SpecialCraftingRecipes>()->Populate();
    // Fishing Line now stands at 1, so its rod is the single recipe that can be crafted; Tarp is
    // still at 0, so the shelter goes to the unavailable list.
    EXPECT_EQ(scene->Find("Crafting/CanBeCrafted")->ChildCount(), 1u);
    EXPECT_NE(scene->Find("Crafting/CanBeCrafted/Fishing Rod"), nullptr);
    EXPECT_NE(scene->Find("Crafting/NotAvailable/Tarp Shelter"), nullptr);
    // On the easiest level the harder recipes stay under their own parent, so Bow has not moved.
    EXPECT_NE(scene->Find("Crafting/Harder/Bow"), nullptr);

    director->ResetMilesToGreatLocation();
    // At level 10 the distance is drawn from 5 to 14, well under this counter's maximum of 99, so
    // the cap plays no part here.
    EXPECT_GE(count("Gear/Miles To Great Location"), 5);
    EXPECT_LE(count("Gear/Miles To Great Location"), 14);
}

}  // namespace
