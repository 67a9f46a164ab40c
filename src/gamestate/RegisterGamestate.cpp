// The component types of this subsystem that scene files may name.
#include "gamestate/RegisterGamestate.h"
#include "gamestate/AddOneRandomStartingGear.h"
#include "gamestate/AskBeforeReplacingGame.h"
#include "gamestate/AskToQuit.h"
#include "gamestate/CheckIfPlayerFileExists.h"
#include "gamestate/ContentErrorScreen.h"
#include "gamestate/DataFolderWritableNotice.h"
#include "gamestate/DisplayVersion.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/GameStateValidator.h"
#include "gamestate/GoToMainMenu.h"
#include "gamestate/IncreaseStartingGear.h"
#include "gamestate/InitRemainingOnNewGame.h"
#include "gamestate/ListSaveFiles.h"
#include "gamestate/LoadGameHandler.h"
#include "gamestate/LoadSurvivalScene.h"
#include "gamestate/NewGameHandler.h"
#include "gamestate/NewGameOrLoadGameHandler.h"
#include "gamestate/NewGameSettings.h"
#include "gamestate/OfferSaveRestore.h"
#include "gamestate/PlayerProfile.h"
#include "gamestate/PlayerProfileMainMenuSaveHandler.h"
#include "gamestate/PlayerProfileSelector.h"
#include "gamestate/PlayerSelectedStartingGear.h"
#include "gamestate/SaveAfterTimePasses.h"
#include "gamestate/SaveDataInitializer.h"
#include "gamestate/SaveFailedNotice.h"
#include "gamestate/SaveFileMerger.h"
#include "gamestate/SaveLoadGameState.h"
#include "gamestate/SetHasGameInProgress.h"
#include "gamestate/ShowContinueButton.h"
#include "gamestate/ShowSlotSaveState.h"
#include "gamestate/SpecialCraftingRecipes.h"
#include "gamestate/Version.h"

namespace TarnwickGame {

// Ties each component class to the string that stands for it in scene files. The string repeats
// the class name letter for letter, but nothing here derives one from the other: after a class is
// renamed, the compiler catches a stale template argument but not a stale string. A new component
// needs its header included above and a line here. SaveBackups and RemainingSavePacket have no
// line because they are not components but static helpers and plain data.
void RegisterGamestate(Engine::TypeRegistry& registry) {
    registry.Register<GameStateHandler>("GameStateHandler");
    registry.Register<ShowSlotSaveState>("ShowSlotSaveState");
    // Its gametime and gamestate fields are both required, so a scene that places it also needs a
    // clock and a GameStateHandler to point them at. The clock's type, GameTimeTicks, belongs to
    // core and is not registered here.
    registry.Register<SaveAfterTimePasses>("SaveAfterTimePasses");
    registry.Register<OfferSaveRestore>("OfferSaveRestore");
    registry.Register<DataFolderWritableNotice>("DataFolderWritableNotice");
    registry.Register<AskBeforeReplacingGame>("AskBeforeReplacingGame");
    registry.Register<PlayerSelectedStartingGear>("PlayerSelectedStartingGear");
    registry.Register<AddOneRandomStartingGear>("AddOneRandomStartingGear");
    registry.Register<IncreaseStartingGear>("IncreaseStartingGear");
    registry.Register<InitRemainingOnNewGame>("InitRemainingOnNewGame");
    registry.Register<SpecialCraftingRecipes>("SpecialCraftingRecipes");
    registry.Register<CheckIfPlayerFileExists>("CheckIfPlayerFileExists");
    registry.Register<ContentErrorScreen>("ContentErrorScreen");
    registry.Register<DisplayVersion>("DisplayVersion");
    registry.Register<GameStateValidator>("GameStateValidator");
    registry.Register<GoToMainMenu>("GoToMainMenu");
    registry.Register<AskToQuit>("AskToQuit");
    registry.Register<ListSaveFiles>("ListSaveFiles");
    registry.Register<LoadGameHandler>("LoadGameHandler");
    registry.Register<LoadSurvivalScene>("LoadSurvivalScene");
    registry.Register<NewGameHandler>("NewGameHandler");
    registry.Register<NewGameOrLoadGameHandler>("NewGameOrLoadGameHandler");
    registry.Register<NewGameSettings>("NewGameSettings");
    // SaveBackups also calls the static SaveFileName of this class, which needs no instance in a
    // scene.
    registry.Register<PlayerProfile>("PlayerProfile");
    registry.Register<PlayerProfileMainMenuSaveHandler>("PlayerProfileMainMenuSaveHandler");
    registry.Register<PlayerProfileSelector>("PlayerProfileSelector");
    // The packet names and IsValidPacketName are static and work without an instance; this line
    // matters to scenes that place the component itself to fill a saved set.
    registry.Register<SaveDataInitializer>("SaveDataInitializer");
    // Reached through the "GameSaveFailed" event it listens for, so whatever reports the failure
    // needs no pointer to it.
    registry.Register<SaveFailedNotice>("SaveFailedNotice");
    registry.Register<SaveFileMerger>("SaveFileMerger");
    registry.Register<SaveLoadGameState>("SaveLoadGameState");
    registry.Register<SetHasGameInProgress>("SetHasGameInProgress");
    registry.Register<ShowContinueButton>("ShowContinueButton");
    registry.Register<Version>("Version");
}

}  // namespace TarnwickGame
