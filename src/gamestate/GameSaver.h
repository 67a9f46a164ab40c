#pragma once
// The saving of a running game for its controller: the save routine that writes the three files
// of the current player on successive frames, and the three writers. The controller decides when
// a save starts; this class holds the routine's progress and the counter records of the last save.
#include <string>
#include <vector>

#include "engine/Routines.h"
#include "gamestate/GameStatePacket.h"
#include "gamestate/RemainingSavePacket.h"

namespace TarnwickGame {

class GameStateHandler;

class GameSaver {
public:
    explicit GameSaver(GameStateHandler& handler) : handler_(handler) {}
    GameSaver(const GameSaver&) = delete;
    GameSaver& operator=(const GameSaver&) = delete;

    // Starts the save routine unless one is running or there is no player to save for.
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

    // Each throws Engine::Error when the file cannot be written; the old file is then whole.
    void SaveGameStateDataToFile();
    void SaveMultipleRemainingDataToFile();
    void SaveNextLocationsDataToFile();
    GameStatePacket MakeGameStatePacket() const;
    const std::vector<RemainingSavePacket>& GetSavePackets() const { return savePackets_; }

private:
    // One step of the save routine; false ends the routine.
    bool RunSaveStep(const char* what, void (GameSaver::*write)());
    void FinishSaving();

    GameStateHandler& handler_;
    std::vector<RemainingSavePacket> savePackets_;
    std::string failure_;
    Engine::Routines::Handle routine_ = 0;
    int step_ = 0;
};

}  // namespace TarnwickGame
