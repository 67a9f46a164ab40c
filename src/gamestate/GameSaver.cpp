#include "gamestate/GameSaver.h"

#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "core/SaveDataArray.h"
#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "engine/EventBus.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/NextLocationSavePacket.h"
#include "gamestate/PlayerProfile.h"
#include "gamestate/PlayerSelectedStartingGear.h"
#include "gamestate/SaveDataInitializer.h"
#include "gamestate/Version.h"
#include "world/NextLocationPath.h"
#include "world/ScenarioHandler.h"
#include "world/ScenarioLocation.h"

namespace TarnwickGame {

void GameSaver::TrySaveGame() {
    Engine::Log& log = handler_.Logger();
    log.Info("### trying to save game ###", &handler_.Object());
    if (!PlayerProfile::Instance(handler_.Ctx())) {
        log.Warning("player profile is NULL - won't save anything now", &handler_.Object());
        return;
    }
    if (handler_.isSavingGame) {
        log.Info("...already saving game, so let's not doublesave", &handler_.Object());
        return;
    }
    handler_.isSavingGame = true;
    log.Info("...starting the save routine", &handler_.Object());
    SaveGameState();
}

void GameSaver::SaveGameState() {
    step_ = 0;
    handler_.Logger().Info("...saving begun", &handler_.Object());
    routine_ = handler_.NextFrame([this] {
        if (!RunSaveStep("... save game state", &GameSaver::SaveGameStateDataToFile)) {
            return;
        }
        routine_ = handler_.NextFrame([this] {
            if (!RunSaveStep("... save multiple remaining",
                             &GameSaver::SaveMultipleRemainingDataToFile)) {
                return;
            }
            routine_ = handler_.NextFrame([this] {
                RunSaveStep("... next locations", &GameSaver::SaveNextLocationsDataToFile);
                routine_ = handler_.NextFrame([this] { FinishSaving(); });
            });
        });
    });
}

bool GameSaver::RunSaveStep(const char* what, void (GameSaver::*write)()) {
    handler_.Logger().Info(what, &handler_.Object());
    ++step_;
    try {
        (this->*write)();
        return true;
    } catch (const std::exception& error) {
        // The previous file is still whole (writes are atomic); a routine that stopped here with
        // the flag set would block every later save and the quit screen that waits for it.
        handler_.Logger().Error(
            std::string("saving failed, the save is abandoned: ") + error.what(),
            &handler_.Object());
        routine_ = 0;
        handler_.isSavingGame = false;
        failure_ = error.what();
        handler_.Bus().Raise("GameSaveFailed", failure_, Engine::RaiseMode::ListenerOptional);
        return false;
    }
}

void GameSaver::FinishSaving() {
    handler_.Logger().Info("### saving completed - let's mark 'issaving' to FALSE ###",
                           &handler_.Object());
    routine_ = 0;
    handler_.isSavingGame = false;
    failure_.clear();
}

void GameSaver::SaveGameStateNow() {
    if (routine_) {
        handler_.Routine().Cancel(routine_);
        routine_ = 0;
    } else {
        handler_.isSavingGame = true;
        step_ = 0;
    }
    // Steps already done in earlier frames are not repeated.
    if (step_ < 1 && !RunSaveStep("... save game state", &GameSaver::SaveGameStateDataToFile)) {
        return;
    }
    if (step_ < 2 &&
        !RunSaveStep("... save multiple remaining", &GameSaver::SaveMultipleRemainingDataToFile)) {
        return;
    }
    if (step_ < 3) {
        RunSaveStep("... next locations", &GameSaver::SaveNextLocationsDataToFile);
    }
    FinishSaving();
}

GameStatePacket GameSaver::MakeGameStatePacket() const {
    const GameStateHandler& h = handler_;
    if (!h.scenarioHandler || !h.gameDifficulty) {
        throw Engine::Error(h.Name() + " needs scenarioHandler and gameDifficulty to save a game");
    }
    auto count = [&h](MultipleRemaining* counter, const char* setting) {
        if (!counter) {
            throw Engine::Error(h.Name() + " has no " + setting + " to save");
        }
        return counter->GetRemainingCount();
    };
    GameStatePacket packet;
    packet.gameVersion = h.version ? h.version->GetVersionNumber() : Version::VERSION;
    packet.scenarioId = h.scenarioHandler->GetCurrentScenarioId();
    packet.scenarioCurrentLocationName = h.scenarioHandler->GetCurrentLocationSceneObjectName();
    packet.difficulty = h.gameDifficulty->GetCurrentDifficulty();
    packet.primaryStartingGearName =
        h.primaryStartingGear ? h.primaryStartingGear->GetStartingGearName() : std::string();
    packet.secondaryStartingGearName =
        h.secondaryStartingGear ? h.secondaryStartingGear->GetStartingGearName() : std::string();
    packet.playState = h.playState;
    packet.gameoverState = h.gameoverState;
    packet.daysSurvived = count(h.daysSurvived, "daysSurvived");
    packet.milesTraveled = count(h.milesTraveled, "milesTraveled");
    packet.milesFromSafety = count(h.milesFromSafety, "milesFromSafety");
    packet.gametimeseconds = count(h.gametimeseconds, "gametimeseconds");
    return packet;
}

void GameSaver::SaveGameStateDataToFile() {
    const std::string bytes = MakeGameStatePacket().Encode();
    Engine::DataFolder* folder = handler_.Folder();
    if (!folder) {
        throw Engine::Error("no data folder to save the game state in");
    }
    folder->Write(handler_.GetSaveFileName(SaveDataInitializer::FILENAME_GAME_STATE), bytes);
}

void GameSaver::SaveMultipleRemainingDataToFile() {
    if (!handler_.saveDataHandler) {
        throw Engine::Error(handler_.Name() + " has no saveDataHandler to save");
    }
    savePackets_.clear();
    for (MultipleRemaining* counter : handler_.saveDataHandler->saveDataArray) {
        if (counter) {
            savePackets_.push_back({counter->GetUniqueId(), counter->GetRemainingCount()});
        }
    }
    Engine::DataFolder* folder = handler_.Folder();
    if (!folder) {
        throw Engine::Error("no data folder to save the counters in");
    }
    folder->Write(handler_.GetSaveFileName(SaveDataInitializer::FILENAME_GAME_MULTIPLEREMAINING),
                  RemainingSavePacket::EncodeList(savePackets_));
}

void GameSaver::SaveNextLocationsDataToFile() {
    NextLocationPath* a = handler_.nextLocationPathA;
    NextLocationPath* b = handler_.nextLocationPathB;
    try {
        if (!a || !b || !a->IsGenerated() || !b->IsGenerated()) {
            return;
        }
        NextLocationSavePacket packet;
        packet.arriveToLocationNameA = a->GetArriveToLocation()->Object().Name();
        packet.arriveToLocationNameB = b->GetArriveToLocation()->Object().Name();
        Engine::DataFolder* folder = handler_.Folder();
        if (!folder) {
            throw Engine::Error("no data folder");
        }
        folder->Write(handler_.GetSaveFileName(SaveDataInitializer::FILENAME_GAME_NEXTLOCATION),
                      packet.Encode());
    } catch (const std::exception& error) {
        handler_.Logger().Warning(
            std::string("problem saving 'next locations' file: ") + error.what(),
            &handler_.Object());
    }
}

}  // namespace TarnwickGame
