/*
 * Runs a GameStateHandler inside small test scenes and checks its answers, its log lines and its
 * references to other components. Tests that use Controller get a handler in a scene that has not
 * started: they store preferences and assign fields first, call Start, then query. Tests of the
 * play state and the game-over reason need no scene and set the handler's public fields directly.
 * The last test builds its scene from JSON text instead, which checks the keys under which a scene
 * file reaches those fields.
 */
#include "gamestate/GameStateHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameDifficulty.h"
#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "core/SaveDataArray.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/ui/Text.h"
#include "gamestate/PlayerSelectedStartingGear.h"
#include "gamestate/SpecialCraftingRecipes.h"
#include "gamestate/TempPrefs.h"
#include "support/TestScene.h"
#include "wildlife/AIDirector.h"

namespace {

using TarnwickGame::GameStateHandler;

// Matches whole lines only, so a message logged with extra text before or after it does not count
// as found.
bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// The scene is declared before prefs because prefs is built from the scene's context, and members
// are initialised in order of declaration. Start is left to the test, so that whatever the handler
// needs at start can be put in place first.
struct Controller {
    Controller() { handler = scene.Add<GameStateHandler>("Systems/GameState"); }
    TestSupport::TestScene scene;
    GamestateTests::TempPrefs prefs{scene.Ctx()};
    GameStateHandler* handler;
};

// Only 10, 20 and 30 count as levels. A stored 15 is neither rounded nor passed on: it gives -1,
// the same answer as a missing key, and all three level queries then say false.
TEST(GameStateHandler, StartingDifficultyIsTheStoredLevelOnlyWhenItIsOneOfTheThree) {
    struct Case {
        const char* stored;  // nullptr: no key
        int expected;
        bool camper, survivor, extreme;
    };
    for (Case c : {Case{"10", 10, true, false, false}, Case{"20", 20, false, true, false},
                   Case{"30", 30, false, false, true}, Case{"15", -1, false, false, false},
                   Case{"0", -1, false, false, false}, Case{"-1", -1, false, false, false},
                   Case{nullptr, -1, false, false, false}}) {
        // A fresh scene for each case keeps an error logged for one case from satisfying the check
        // of the next.
        Controller controller;
        // A null case leaves the key unwritten, which is different from storing -1, although both
        // must end in the answer -1.
        if (c.stored) {
            controller.prefs->SetInt(GameStateHandler::PREFS_STARTING_DIFFICULTY,
                                     std::stoi(c.stored));
        }
        controller.scene.Start();
        const std::string where = c.stored ? c.stored : "missing";
        EXPECT_EQ(controller.handler->GetStartingDifficulty(), c.expected) << where;
        EXPECT_EQ(controller.handler->IsCamperStartingDifficulty(), c.camper) << where;
        EXPECT_EQ(controller.handler->IsSurvivorStartingDifficulty(), c.survivor) << where;
        EXPECT_EQ(controller.handler->IsExtremeStartingDifficulty(), c.extreme) << where;
        // The error must appear exactly when the answer is -1. Checking after Start and after the
        // queries makes the test independent of which of them logs it.
        EXPECT_EQ(Contains(controller.scene.Errors(), "no starting difficulty, this ain't right"),
                  c.expected == -1)
            << where;
    }
}

// The values are stored after Start and still come back, so the id has to be read from the
// preferences at each call. An id remembered at start would stay at the -1 of the first query.
TEST(GameStateHandler, ScenarioIdIsTheStoredValueOrMinusOneWhenMissing) {
    Controller c;
    c.scene.Start();
    EXPECT_EQ(c.handler->GetNewGameScenarioId(), -1);
    c.prefs->SetInt("new_game_scenarioid", 1003);
    EXPECT_EQ(c.handler->GetNewGameScenarioId(), 1003);
    // Which ids exist is the scenarios' business; the reader passes any stored value on.
    c.prefs->SetInt("new_game_scenarioid", 0);
    // Zero is a stored value like others and must not be mistaken for the missing key, which gives
    // -1.
    EXPECT_EQ(c.handler->GetNewGameScenarioId(), 0);
}

// Controller is not used here because it would bring TempPrefs along; the readers must cope with a
// scene for which the test has set up no preferences.
TEST(GameStateHandler, WithoutStoredPreferencesTheReadersSayNotSet) {
    TestSupport::TestScene scene;
    auto* handler = scene.Add<GameStateHandler>("Systems/GameState");
    scene.Start();
    EXPECT_EQ(handler->GetStartingDifficulty(), -1);
    EXPECT_EQ(handler->GetNewGameScenarioId(), -1);
}

// Each known reason makes one specific query true: 1 dehydration, 2 injuries, 3 hypothermia, 100
// safety, 101 helicopter. Only 100 and 101 count as won. Reason 102 is not a win, so a test for
// 100 and above would be wrong, and 4 and 5 are returned as they are without matching a specific
// query.
TEST(GameStateHandler, GameOverReasonAnswersEachQuery) {
    struct Case {
        int reason;
        bool won, safety, helicopter, dehydration, injuries, hypothermia;
    };
    for (Case c : {Case{-1, false, false, false, false, false, false},
                   Case{1, false, false, false, true, false, false},
                   Case{2, false, false, false, false, true, false},
                   Case{3, false, false, false, false, false, true},
                   Case{4, false, false, false, false, false, false},
                   Case{5, false, false, false, false, false, false},
                   Case{100, true, true, false, false, false, false},
                   Case{101, true, false, true, false, false, false},
                   Case{102, false, false, false, false, false, false}}) {
        // The handler stands alone without scene or Start, so these answers may depend on nothing
        // but gameoverState.
        GameStateHandler h;
        h.gameoverState = c.reason;
        EXPECT_EQ(h.GetGameOverReason(), c.reason);
        EXPECT_EQ(h.GetWonGame(), c.won) << c.reason;
        EXPECT_EQ(h.WonByReachingSafety(), c.safety) << c.reason;
        EXPECT_EQ(h.WonByHelicopterRescue(), c.helicopter) << c.reason;
        EXPECT_EQ(h.LostBecauseOfDehydration(), c.dehydration) << c.reason;
        EXPECT_EQ(h.LostBecauseOfInjuries(), c.injuries) << c.reason;
        EXPECT_EQ(h.LostBecauseOfHypothermia(), c.hypothermia) << c.reason;
    }
}

// At first the game is neither playing nor over, so one query is not the opposite of the other.
// The test never sets gameoverState, which shows that GetIsGameOver goes by playState and does not
// need a reason.
TEST(GameStateHandler, PlayStateStartsAtInitAndAGameRunsUntilItIsOver) {
    GameStateHandler h;
    EXPECT_EQ(h.playState, GameStateHandler::GAMESTATE_INIT);
    EXPECT_EQ(h.gameoverState, -1);
    EXPECT_FALSE(h.GetIsGameStatePlaying());
    EXPECT_FALSE(h.GetIsGameOver());
    h.SetPlayStateIsPlaying();
    EXPECT_TRUE(h.GetIsGameStatePlaying());
    h.playState = GameStateHandler::GAMESTATE_GAMEOVER;
    EXPECT_FALSE(h.GetIsGameStatePlaying());
    EXPECT_TRUE(h.GetIsGameOver());
}

TEST(GameStateHandler, ErrorMessageShowsTheErrorScreenWithItsPrefix) {
    Controller c;
    auto* screen = c.scene.Object("Screens/FailToLoad");
    auto* label = c.scene.Add<Engine::Text>("Screens/FailToLoad/Message");
    // Hidden beforehand, so that only SetErrorMessage can account for the screen being active
    // afterwards.
    screen->SetActive(false);
    c.handler->failToLoadGameGO = screen;
    c.handler->errorMessage = label;
    c.scene.Start();
    c.handler->SetErrorMessage("failed to load game file");
    EXPECT_TRUE(screen->ActiveInHierarchy());
    EXPECT_EQ(label->GetText(), "Error: failed to load game file");
}

// Neither the screen nor the label is assigned here. The call has to get by without them and put
// the text, with the same prefix, in the error log.
TEST(GameStateHandler, ErrorMessageWithoutItsScreenStillReachesTheLog) {
    Controller c;
    c.scene.Start();
    c.handler->SetErrorMessage("gamestate file does not exist");
    EXPECT_TRUE(Contains(c.scene.Errors(), "Error: gamestate file does not exist"));
}

// Stands in for the player profile that the first scene creates and keeps across scene loads.
class PlayerProfile : public Engine::Component {
public:
    // The type has no fields to offer to scene files, but registering it needs this function.
    static void Reflect(Engine::TypeInfo<PlayerProfile>& type) { (void)type; }
};

TEST(GameStateHandler, CreationWithoutAPlayerProfileIsLogged) {
    Controller c;
    c.scene.Start();
    EXPECT_TRUE(Contains(c.scene.Errors(), GameStateHandler::PLAYER_PROFILE_MISSING));
}

// The handler cannot refer to a class that is local to this test, so it has to recognise the
// profile by name and not by its C++ type. The profile sits in the persistent scene, so a search
// of the handler's own scene alone would miss it and log the error.
TEST(GameStateHandler, CreationWithThePlayerProfileKeptAcrossScenesIsQuiet) {
    Controller c;
    c.scene.Ctx().Types().Register<PlayerProfile>("PlayerProfile");
    c.scene.Ctx().PersistentScene().CreateObject("Profile")->AddComponent<PlayerProfile>();
    c.scene.Start();
    EXPECT_FALSE(Contains(c.scene.Errors(), GameStateHandler::PLAYER_PROFILE_MISSING));
}

TEST(GameStateHandler, BeginGameTimeUnpausesTheClockAndAutoSaveLooksAhead) {
    Controller c;
    auto* clock = c.scene.Add<TarnwickGame::GameTimeTicks>("Systems/Clock");
    c.handler->gametime = clock;
    c.scene.Start();
    c.scene.RunSeconds(2);
    // Two seconds of running must leave the clock paused; otherwise the check after BeginGameTime
    // would prove nothing.
    ASSERT_TRUE(clock->paused);
    c.handler->BeginGameTime();
    EXPECT_FALSE(clock->paused);

    c.handler->SetupAutoSave();
    EXPECT_TRUE(c.handler->autoSaveIsEnabled);
    // The next save is due in real time, not game time. The test sets no interval, so the 600
    // seconds are the handler's own default.
    EXPECT_NEAR(c.handler->nextAutoSaveTime, c.scene.Ctx().Clock().realtimeSinceStartup + 600,
                0.01);
}

TEST(GameStateHandler, SavedCountersAreFoundByTheirExactObjectName) {
    Controller c;
    auto* saved = c.scene.Add<TarnwickGame::SaveDataArray>("Systems/SaveData");
    auto* tape = c.scene.Add<TarnwickGame::MultipleRemaining>("Gear/Duct Tape");
    auto* otherTape = c.scene.Add<TarnwickGame::MultipleRemaining>("Gear/Spare/Duct Tape");
    // The leading null must be skipped without a crash or a warning. Both tapes have the object
    // name Duct Tape under different parents, and the one that comes first in the array is the one
    // returned.
    saved->saveDataArray = {nullptr, tape, otherTape};
    c.handler->saveDataHandler = saved;
    c.scene.Start();
    EXPECT_EQ(c.handler->GetRemainingInSaveDataArrayByName("Duct Tape"), tape);
    EXPECT_TRUE(c.scene.Warnings().empty());
    // Case, an underscore for the space, and an empty name each prevent a match. Every failed
    // lookup adds one warning, which gives the three counted below.
    for (const char* name : {"duct tape", "Duct_Tape", ""}) {
        EXPECT_EQ(c.handler->GetRemainingInSaveDataArrayByName(name), nullptr) << name;
    }
    EXPECT_TRUE(Contains(c.scene.Warnings(), "no counter in the saved set is named: duct tape"));
    EXPECT_EQ(c.scene.Warnings().size(), 3u);
}

// The types are registered before the text is loaded because the scene names its components by
// these strings. A renamed key or type in the handler breaks existing scene files, and this test
// is meant to show that.
TEST(GameStateHandler, SceneFileWiresTheReferencesAndSettingsByTheirKeys) {
    Engine::Context context;
    context.Logger().SetEchoToStandardError(false);
    auto& types = context.Types();
    types.Register<TarnwickGame::MultipleRemaining>("MultipleRemaining");
    types.Register<TarnwickGame::GameDifficulty>("GameDifficulty");
    types.Register<TarnwickGame::GameTimeTicks>("GameTimeTicks");
    types.Register<TarnwickGame::AIDirector>("AIDirector");
    types.Register<TarnwickGame::PlayerSelectedStartingGear>("PlayerSelectedStartingGear");
    types.Register<TarnwickGame::SpecialCraftingRecipes>("SpecialCraftingRecipes");
    types.Register<Engine::Text>("Text");
    types.Register<GameStateHandler>("GameStateHandler");
    Engine::SceneLoader loader(context, TARNWICK_CONTENT_DIR);
    // References are written as paths from the root of the scene. Gear and Screens come after the
    // GameState object that points to them, so the loader must be able to resolve references to
    // objects further down.
    auto loaded = loader.LoadText(R"({ "objects": [
      { "name": "Systems", "children": [
        { "name": "Difficulty", "components": [ { "type": "GameDifficulty" } ] },
        { "name": "Clock", "components": [ { "type": "GameTimeTicks" } ] },
        { "name": "AIDirector", "components": [ { "type": "AIDirector" } ] },
        { "name": "Recipes", "components": [ { "type": "SpecialCraftingRecipes" } ] },
        { "name": "Primary", "components": [ { "type": "PlayerSelectedStartingGear" } ] },
        { "name": "Secondary", "components": [
          { "type": "PlayerSelectedStartingGear", "startingGearPrefsKey": "player_startgear_two" } ] },
        { "name": "GameState", "components": [
          { "type": "GameStateHandler", "aiDirector": "Systems/AIDirector",
            "primaryStartingGear": "Systems/Primary", "secondaryStartingGear": "Systems/Secondary",
            "gametime": "Systems/Clock", "gameDifficulty": "Systems/Difficulty",
            "craftingRecipesBasedOnStartingGear": "Systems/Recipes", "areaMap": "Gear/Area Map",
            "failToLoadGameGO": "Screens/Error", "errorMessage": "Screens/Error/Label",
            "victoryScreenGO": "Screens/Victory", "secondsBetweenAutoSaves": 300,
            "isMainmenu": true } ] } ] },
      { "name": "Gear", "children": [
        { "name": "Area Map", "components": [ { "type": "MultipleRemaining" } ] } ] },
      { "name": "Screens", "children": [
        { "name": "Victory" },
        { "name": "Error", "children": [ { "name": "Label", "components": [ { "type": "Text" } ] } ] } ] }
    ] })",
                                  "scenes/survival-part.jsonc");
    ASSERT_TRUE(loaded.Ok()) << Engine::Describe(loaded.errors);
    Engine::Scene& scene = *loaded.scene;
    auto* handler = scene.Find("Systems/GameState")->GetComponent<GameStateHandler>();
    // The secondary gear takes its key from the scene text, while the primary, which gives none,
    // keeps the default player_startgear_one.
    EXPECT_EQ(handler->secondaryStartingGear->startingGearPrefsKey, "player_startgear_two");
    EXPECT_EQ(handler->primaryStartingGear->startingGearPrefsKey, "player_startgear_one");
    EXPECT_EQ(handler->gametime,
              scene.Find("Systems/Clock")->GetComponent<TarnwickGame::GameTimeTicks>());
    // The field holds a component and the path leads to an object, so the component's owner is
    // what gets compared.
    EXPECT_EQ(&handler->areaMap->Object(), scene.Find("Gear/Area Map"));
    EXPECT_EQ(&handler->errorMessage->Object(), scene.Find("Screens/Error/Label"));
    EXPECT_NE(handler->aiDirector, nullptr);
    EXPECT_NE(handler->gameDifficulty, nullptr);
    EXPECT_NE(handler->craftingRecipesBasedOnStartingGear, nullptr);
    EXPECT_EQ(handler->victoryScreenGO, scene.Find("Screens/Victory"));
    // Differs from the default of 600, so the value can only have come from the scene text.
    EXPECT_FLOAT_EQ(handler->secondsBetweenAutoSaves, 300);
    EXPECT_TRUE(handler->isMainmenu);
}

}  // namespace
