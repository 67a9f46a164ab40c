#pragma once
// The saving of a running game for its controller. A save takes the game as it stands at the
// request (the game state, the counters and the next locations, encoded at once) and writes it
// as one save set of the current slot (SaveSet): one file per frame, then the manifest with which
// the set takes effect, then, on frames of their own, a backup of the slot and the pruning of its
// oldest. A save asked for while one is under way is made after it, from the game as it stands
// then. The controller decides when a save starts.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Routines.h"
#include "gamestate/GameStatePacket.h"
#include "gamestate/RemainingSavePacket.h"
#include "gamestate/SaveSet.h"
#include "gamestate/SlotFileWriter.h"

namespace TarnwickGame {

class GameStateHandler;

class GameSaver : private SaveSetCollector {
public:
    explicit GameSaver(GameStateHandler& handler) : handler_(handler) {}
    ~GameSaver();
    GameSaver(const GameSaver&) = delete;
    GameSaver& operator=(const GameSaver&) = delete;

    // Starts a save unless there is no player to save for; while one is under way, the new one
    // is refused for now and made once the running one has taken effect.
    void TrySaveGame();
    // The save routine: one file per frame; clears isSavingGame at its end or when a write fails.
    void SaveGameState();
    // Writes what a running save has not written yet, at once: the frames it would wait for
    // never come when the application quits or the controller goes.
    void SaveGameStateNow();
    bool IsRoutineRunning() const { return routine_ != 0; }
    // Why the last save stopped, or empty when it was written whole. A failure is also raised as
    // "GameSaveFailed" with the reason, for the player to be told.
    const std::string& LastFailure() const { return failure_; }

    // While open, the slot's profile and score files written elsewhere join the save under way
    // (or the one asked for after it): the end of a game takes effect as one.
    void CollectSlotFiles(bool open);

    GameStatePacket MakeGameStatePacket() const;
    const std::vector<RemainingSavePacket>& GetSavePackets() const { return savePackets_; }

private:
    struct PendingFile {
        std::string name;
        std::optional<std::string> bytes;  // none: the set has no such file
        const char* log = nullptr;
    };

    bool TakeSlotFile(const std::string& name, const std::string& bytes) override;
    // Takes the game as it stands into a new set; false (and the failure told) when it cannot.
    bool BeginSet();
    std::string EncodeCounters();
    std::optional<std::string> EncodeNextLocations();
    // One file of the set into the staging folder; false when the save had to be abandoned.
    bool StageNext();
    // Puts the set in effect; its backup follows at once or on the next frame.
    bool CommitSet(bool backupNow);
    void FinishWithBackup(bool pruneNow);
    void PruneAndFinish();
    void RunRoutineStep();
    void Fail(const std::string& reason);
    void FinishSaving();

    GameStateHandler& handler_;
    std::vector<RemainingSavePacket> savePackets_;
    std::unique_ptr<SaveSet> set_;
    std::optional<SaveSet::Manifest> pendingBackup_;
    std::vector<PendingFile> queue_;
    std::vector<PendingFile> handedOver_;  // for the set after the one under way
    std::string failure_;
    Engine::Routines::Handle routine_ = 0;
    int slot_ = 0;
    bool again_ = false;
    bool collecting_ = false;
};

}  // namespace TarnwickGame
