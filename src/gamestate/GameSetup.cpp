/*
 * Brings the game from the stored choice of new or continue to a running state, working on the
 * controller and the components it points to. A new game is built step by step, from difficulty
 * and scenario through starting gear, counters and map to the intro; a continued one takes its
 * state from the save files and runs just the steps that do not overwrite it. Both paths end in
 * the same closing step, which sets up autosave and starts game time. A step throws when the game
 * cannot do without its component, and logs and returns when it can.
 */
#include "gamestate/GameSetup.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "camp/ShelterHandler.h"
#include "core/GameDifficulty.h"
#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "core/SaveDataArray.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/GameStateValidator.h"
#include "gamestate/PlayerSelectedStartingGear.h"
#include "gamestate/SpecialCraftingRecipes.h"
#include "inventory/InventoryHandler.h"
#include "presentation/IntroPlayer.h"
#include "wildlife/AIDirector.h"
#include "world/Scenario.h"
#include "world/ScenarioHandler.h"

namespace TarnwickGame {

void GameSetup::CheckIfNewGame() {
    GameStateHandler& h = handler_;
    Engine::Prefs* prefs = h.StoredPreferences();
    // A missing key is an error, not a default: reading it as 0 would send the player into loading
    // a save nobody asked for.
    if (!prefs || !prefs->HasKey(GameStateHandler::PREFS_IS_NEW_GAME_SELECTED)) {
        h.SetErrorMessage(
            "cannot read the new game or continue choice from the stored preferences");
        return;
    }
    const double began = h.Clock().realtimeSinceStartup;
    if (prefs->GetInt(GameStateHandler::PREFS_IS_NEW_GAME_SELECTED) != 0) {
        NewScenario();
    } else {
        LoadScenario();
    }
    h.Logger().Info(
        "loaded game, took seconds: " + std::to_string(h.Clock().realtimeSinceStartup - began),
        &h.Object());
}

void GameSetup::NewScenario() {
    ShowIntroScreen();
    handler_.SetPlayStateIsPlaying();
    try {
        // Difficulty and scenario come first because later steps read them: SetupAreaMap needs
        // both, and PlayIntro needs the current scenario. A throw in one step skips the rest, so
        // autosave and game time are not started for a game that failed earlier.
        SetupDifficulty();
        SetupScenario();
        SetupPlayerSelectedStartingGear();
        SetupAIDirector();
        SetupRemainingCount();
        SetupInventory();
        SetupCrafting();
        SetupAreaMap();
        SetupShelter();
        PlayIntro();
        AfterScenarioSetup();
    } catch (const std::exception& error) {
        // A half set-up game is no game: were it "playing", the next pause or quit would save it
        // over the slot's saved game. The clock stays paused and the player sees why.
        handler_.playState = GameStateHandler::GAMESTATE_INIT;
        if (handler_.gametime) {
            handler_.gametime->PauseTime();
        }
        handler_.SetErrorMessage(error.what());
    }
}

// Leaves out the new-game steps on purpose. The counts come from the save, so running the gear
// step again would add the starting gear on every load, and SetupAreaMap would reset a map count
// already restored.
void GameSetup::LoadScenario() {
    HideIntroScreen();
    if (!handler_.LoadGameFromFile()) {
        // The game state file may have been read before the counter file failed: a play state
        // taken from it would let the next pause save design-time counts over the saved game.
        handler_.playState = GameStateHandler::GAMESTATE_INIT;
        handler_.SetErrorMessage("failed to load game file");
        return;
    }
    PopulateLocationAfterLoadGame();
    SetupInventory();
    SetupCrafting();
    SetupShelter();
    AfterScenarioSetup();
}

void GameSetup::SetupDifficulty() {
    const int level = handler_.GetStartingDifficulty();
    // Checked before the component is touched, so an unknown level ends the new game with the
    // current difficulty unchanged.
    if (!GameDifficulty::ValidateDifficultyLevel(level)) {
        throw Engine::Error("cannot set difficulty - does not exist in 'setupdifficulty'");
    }
    if (!handler_.gameDifficulty) {
        throw Engine::Error(handler_.Name() + " has no gameDifficulty to set");
    }
    handler_.gameDifficulty->SetCurrentDifficulty(level);
}

void GameSetup::SetupScenario() {
    if (!handler_.scenarioHandler) {
        throw Engine::Error(handler_.Name() + " has no scenarioHandler to set up");
    }
    handler_.scenarioHandler->NewGame(handler_.GetNewGameScenarioId());
}

void GameSetup::SetupPrimaryStartingGear() {
    PlayerSelectedStartingGear* gear = handler_.primaryStartingGear;
    if (!gear) {
        handler_.LogMissing("primaryStartingGear");
        return;
    }
    gear->LoadStartingGear();
    // The analytics report of the chosen gear joins here once analytics is part of the game.
    gear->CheckIfUsingRandomGear();
    // The name is read after both calls above, so the gear counted is the one they leave selected.
    IncreaseRemainingStartingGear(gear->GetStartingGearName());
}

void GameSetup::SetupSecondaryStartingGear() {
    PlayerSelectedStartingGear* gear = handler_.secondaryStartingGear;
    if (!gear) {
        handler_.LogMissing("secondaryStartingGear");
        return;
    }
    gear->LoadStartingGear();
    gear->CheckIfUsingRandomGear();
    IncreaseRemainingStartingGear(gear->GetStartingGearName());
}

// Each slot is counted on its own: the same gear in both is added twice, so matches in both slots
// add 3 + 3 = 6.
void GameSetup::SetupPlayerSelectedStartingGear() {
    SetupPrimaryStartingGear();
    SetupSecondaryStartingGear();
}

void GameSetup::IncreaseRemainingStartingGear(const std::string& name) {
    // An empty name and both spellings of "no gear" mean the slot was left unused, which is no
    // error and needs no warning.
    if (name.empty() || name == "None" || name == PlayerSelectedStartingGear::NONE_GEAR_NAME) {
        return;
    }
    // The lookup takes the name exactly as given; the lower-case copy below serves just the pack
    // test.
    MultipleRemaining* gear = handler_.GetRemainingInSaveDataArrayByName(name);
    if (!gear) {
        handler_.ShowDebugWarning("no starting gear counter named: " + name);
        return;
    }
    gear->IncreaseRemainingCountBy(1);
    std::string lower = name;
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII letters.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // These come as a pack of three; a single match would be a wasted choice.
    if (lower == "water purification tablets" || lower == "duct tape" || lower == "matches") {
        // Comes on top of the 1 added above, so "Duct Tape" adds 1 + 2 = 3 while gear outside this
        // list adds 1.
        gear->IncreaseRemainingCountBy(2);
    }
}

void GameSetup::SetupAIDirector() {
    if (!handler_.aiDirector) {
        throw Engine::Error(handler_.Name() + " has no aiDirector to start");
    }
    handler_.aiDirector->InitNewGame();
}

void GameSetup::SetupRemainingCount() {
    if (!handler_.saveDataHandler) {
        throw Engine::Error(handler_.Name() + " has no saveDataHandler to set up");
    }
    for (MultipleRemaining* counter : handler_.saveDataHandler->saveDataArray) {
        // The array may hold empty entries; saving skips them in the same way.
        if (counter) {
            counter->SetupParent();
        }
    }
}

void GameSetup::SetupInventory() {
    if (!handler_.inventoryHandler) {
        handler_.LogMissing("inventoryHandler");
        return;
    }
    handler_.inventoryHandler->PopulateInventories();
}

void GameSetup::SetupCrafting() {
    if (handler_.craftingRecipesBasedOnStartingGear) {
        handler_.craftingRecipesBasedOnStartingGear->Populate();
    } else {
        handler_.LogMissing("craftingRecipesBasedOnStartingGear");
    }
}

void GameSetup::SetupAreaMap() {
    GameStateHandler& h = handler_;
    if (!h.areaMap) {
        h.LogMissing("areaMap");
        return;
    }
    // Cleared first so that the result does not depend on the count the map started with: it ends
    // at 1 for camper difficulty in a scenario that grants the map, otherwise at 0.
    h.areaMap->SetRemainingCountTo(0);
    Scenario* scenario = h.scenarioHandler ? h.scenarioHandler->GetCurrentScenario() : nullptr;
    if (h.gameDifficulty && h.gameDifficulty->IsCamperDifficulty() && scenario &&
        scenario->easyDifficultyHasAreaMap) {
        h.areaMap->SetRemainingCountTo(1);
    }
}

void GameSetup::SetupShelter() {
    GameStateHandler& h = handler_;
    if (!h.shelterHandler) {
        // Unlike the other optional components, a missing shelter handler is passed over without a
        // log entry.
        return;
    }
    // A location-less game still sets up the rest: the error is logged and the steps go on.
    try {
        h.shelterHandler->GenerateLocationShelterOptions();
    } catch (const Engine::Error& error) {
        // Caught here because in a new game the error would otherwise reach NewScenario, which
        // would drop the whole game for want of a shelter.
        h.Logger().Error(error.what(), &h.Object());
    }
}

void GameSetup::ShowIntroScreen() {
    if (handler_.introPlayer) {
        handler_.introPlayer->ShowIntroBackImmediately();
    }
}

void GameSetup::HideIntroScreen() {
    if (handler_.introPlayer) {
        handler_.introPlayer->HideIntroBackImmediately();
    }
}

void GameSetup::PlayIntro() {
    GameStateHandler& h = handler_;
    Scenario* scenario = h.scenarioHandler ? h.scenarioHandler->GetCurrentScenario() : nullptr;
    // A game without an intro is still playable, so this warns instead of throwing and the closing
    // step still runs.
    if (!h.introPlayer || !scenario) {
        h.Logger().Warning("no intro to play: introPlayer or the current scenario is missing",
                           &h.Object());
        return;
    }
    h.introPlayer->PlayIntro(*scenario);
}

void GameSetup::PopulateLocationAfterLoadGame() {
    if (!handler_.scenarioHandler) {
        throw Engine::Error(handler_.Name() + " has no scenarioHandler to populate the location");
    }
    handler_.scenarioHandler->PopulateLocationAfterLoadingGame();
}

// Shared by new and loaded games, so whatever is added here must suit both. It belongs last, since
// it starts game time and announces the setup as complete.
void GameSetup::AfterScenarioSetup() {
    GameStateHandler& h = handler_;
    h.SetupAutoSave();
    h.BeginGameTime();
    h.Bus().Raise("CompletedScenarioSetup");
    if (h.loadingScreenGO) {
        h.loadingScreenGO->SetActive(false);
    }
    if (h.gameStateValidator) {
        h.gameStateValidator->ValidateDifficulty();
        h.gameStateValidator->ValidateCurrentLocation();
    } else {
        h.LogMissing("gameStateValidator");
    }
    h.Logger().Info("--- after completed scenario setup ---", &h.Object());
}

}  // namespace TarnwickGame
