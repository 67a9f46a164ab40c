#include "gamestate/GameSaver.h"

#include <ctime>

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
#include "gamestate/SaveBackups.h"
#include "gamestate/SaveDataInitializer.h"
#include "gamestate/Version.h"
#include "world/NextLocationPath.h"
#include "world/ScenarioHandler.h"
#include "world/ScenarioLocation.h"

namespace TarnwickGame {

GameSaver::~GameSaver() {
    if (collecting_) {
        CollectSlotFiles(false);
    }
}

void GameSaver::TrySaveGame() {
    Engine::Log& log = handler_.Logger();
    log.Info("### trying to save game ###", &handler_.Object());
    if (!PlayerProfile::Instance(handler_.Ctx())) {
        log.Warning("player profile is NULL - won't save anything now", &handler_.Object());
        return;
    }
    if (handler_.isSavingGame) {
        // Refused for now: the save under way holds the game as it was when it was asked for.
        log.Info("...already saving game, so let's not doublesave", &handler_.Object());
        again_ = true;
        return;
    }
    if (BeginSet()) {
        log.Info("...starting the save routine", &handler_.Object());
        SaveGameState();
    }
}

bool GameSaver::BeginSet() {
    handler_.isSavingGame = true;
    std::vector<PendingFile> files;
    try {
        PlayerProfile* profile = PlayerProfile::Instance(handler_.Ctx());
        Engine::DataFolder* folder = handler_.Folder();
        if (!profile || !folder) {
            throw Engine::Error("no player profile or data folder to save for");
        }
        slot_ = profile->GetPlayerId();
        files.push_back({handler_.GetSaveFileName(SaveDataInitializer::FILENAME_GAME_STATE),
                         MakeGameStatePacket().Encode(), "... save game state"});
        files.push_back(
            {handler_.GetSaveFileName(SaveDataInitializer::FILENAME_GAME_MULTIPLEREMAINING),
             EncodeCounters(), "... save multiple remaining"});
        files.push_back({handler_.GetSaveFileName(SaveDataInitializer::FILENAME_GAME_NEXTLOCATION),
                         EncodeNextLocations(), "... next locations"});
        set_ = std::make_unique<SaveSet>(*folder, slot_);
    } catch (const std::exception& error) {
        queue_.clear();
        Fail(error.what());
        return false;
    }
    queue_ = std::move(files);
    for (PendingFile& file : handedOver_) {
        queue_.push_back(std::move(file));
    }
    handedOver_.clear();
    return true;
}

std::string GameSaver::EncodeCounters() {
    if (!handler_.saveDataHandler) {
        throw Engine::Error(handler_.Name() + " has no saveDataHandler to save");
    }
    savePackets_.clear();
    for (MultipleRemaining* counter : handler_.saveDataHandler->saveDataArray) {
        if (counter) {
            savePackets_.push_back({counter->GetUniqueId(), counter->GetRemainingCount()});
        }
    }
    return RemainingSavePacket::EncodeList(savePackets_);
}

std::optional<std::string> GameSaver::EncodeNextLocations() {
    NextLocationPath* a = handler_.nextLocationPathA;
    NextLocationPath* b = handler_.nextLocationPathB;
    // Before both paths exist the set has no next locations: an older file would name a place
    // of another moment (the one just reached, say), so it goes, and new paths are made on load.
    if (!a || !b || !a->IsGenerated() || !b->IsGenerated() || !a->GetArriveToLocation() ||
        !b->GetArriveToLocation()) {
        return std::nullopt;
    }
    NextLocationSavePacket packet;
    packet.arriveToLocationNameA = a->GetArriveToLocation()->Object().Name();
    packet.arriveToLocationNameB = b->GetArriveToLocation()->Object().Name();
    return packet.Encode();
}

void GameSaver::SaveGameState() {
    handler_.Logger().Info("...saving begun", &handler_.Object());
    routine_ = handler_.NextFrame([this] { RunRoutineStep(); });
}

void GameSaver::RunRoutineStep() {
    routine_ = 0;
    if (!queue_.empty()) {
        if (StageNext()) {
            routine_ = handler_.NextFrame([this] { RunRoutineStep(); });
        }
        return;
    }
    CommitSet(false);
}

bool GameSaver::StageNext() {
    PendingFile file = std::move(queue_.front());
    queue_.erase(queue_.begin());
    if (file.log) {
        handler_.Logger().Info(file.log, &handler_.Object());
    }
    try {
        if (file.bytes) {
            set_->Stage(file.name, *file.bytes);
        } else {
            set_->StageAbsent(file.name);
        }
        return true;
    } catch (const std::exception& error) {
        // Kept for the next try: the end of a game's profile and score must not be lost with it.
        if (!file.log) {
            handedOver_.push_back(std::move(file));
        }
        Fail(error.what());
        return false;
    }
}

bool GameSaver::CommitSet(bool backupNow) {
    Engine::DataFolder* folder = handler_.Folder();
    try {
        pendingBackup_ = set_->Commit(static_cast<std::int64_t>(std::time(nullptr)));
    } catch (const std::exception& error) {
        // A set whose manifest was written is finished from what it staged, one whose manifest
        // was not is dropped: either way the slot is left whole. Abandoning the staged files
        // here could leave a manifest without its files.
        set_.reset();
        if (folder) {
            for (const std::string& line : SaveSet::Recover(*folder, slot_)) {
                handler_.Logger().Info(line, &handler_.Object());
            }
        }
        Fail(error.what());
        return false;
    }
    set_.reset();
    if (backupNow) {
        FinishWithBackup(true);
    } else {
        // The backup on a frame of its own: the save still holds one frame's work at a time.
        routine_ = handler_.NextFrame([this] {
            routine_ = 0;
            FinishWithBackup(false);
        });
    }
    return true;
}

void GameSaver::FinishWithBackup(bool pruneNow) {
    Engine::DataFolder* folder = handler_.Folder();
    // A throwaway folder (a simulated game's) outlives nothing; its backups would only cost
    // the simulator most of its time.
    const bool keeps = pendingBackup_ && folder && !folder->IsThrowaway();
    if (keeps) {
        try {
            SaveBackups::Keep(*folder, slot_, *pendingBackup_);
        } catch (const std::exception& error) {
            handler_.Logger().Warning(std::string("no backup of this save: ") + error.what(),
                                      &handler_.Object());
        }
    }
    pendingBackup_.reset();
    if (keeps && !pruneNow) {
        // The oldest backup goes on the next frame: each frame holds one step's work.
        routine_ = handler_.NextFrame([this] {
            routine_ = 0;
            PruneAndFinish();
        });
        return;
    }
    PruneAndFinish();
}

void GameSaver::PruneAndFinish() {
    Engine::DataFolder* folder = handler_.Folder();
    if (folder && !folder->IsThrowaway()) {
        SaveBackups::Prune(*folder, slot_, SaveBackups::KEEP);
    }
    FinishSaving();
    if (again_) {
        again_ = false;
        TrySaveGame();
    }
}

void GameSaver::Fail(const std::string& reason) {
    // The files in place are still a whole set; a routine that stopped here with the flag set
    // would block every later save and the quit screen that waits for it.
    handler_.Logger().Error("saving failed, the save is abandoned: " + reason, &handler_.Object());
    for (PendingFile& file : queue_) {
        if (!file.log) {
            handedOver_.push_back(std::move(file));
        }
    }
    queue_.clear();
    if (set_) {
        set_->Abandon();
        set_.reset();
    }
    routine_ = 0;
    again_ = false;
    handler_.isSavingGame = false;
    failure_ = reason;
    handler_.Bus().Raise("GameSaveFailed", failure_, Engine::RaiseMode::ListenerOptional);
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
    } else if (!BeginSet()) {
        return;
    }
    // The save under way is finished; a save asked for meanwhile follows it, written whole too.
    for (int round = 0; round < 2; ++round) {
        const bool more = again_;
        again_ = false;
        if (set_) {
            while (!queue_.empty()) {
                if (!StageNext()) {
                    return;
                }
            }
            if (!CommitSet(true)) {
                return;
            }
        } else if (pendingBackup_) {
            FinishWithBackup(true);  // the save had taken effect; its backup was still to be kept
        } else {
            PruneAndFinish();  // only the oldest backup was still to go
        }
        if (!more || !BeginSet()) {
            return;
        }
    }
}

void GameSaver::CollectSlotFiles(bool open) {
    collecting_ = open;
    SaveSetCollector*& collector = SlotFileWriter::Collector(handler_.Ctx());
    if (open) {
        collector = this;
    } else if (collector == this) {
        collector = nullptr;
    }
}

bool GameSaver::TakeSlotFile(const std::string& name, const std::string& bytes) {
    if (!collecting_ || !name.starts_with("p" + std::to_string(slot_) + "_")) {
        return false;
    }
    PendingFile file{name, bytes, nullptr};
    // With a save asked for after the one under way, the file belongs to that later moment.
    if (handler_.isSavingGame && !again_ && set_) {
        queue_.push_back(std::move(file));
    } else {
        handedOver_.push_back(std::move(file));
    }
    return true;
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

}  // namespace TarnwickGame
