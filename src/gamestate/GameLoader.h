#pragma once
// The rebuilding of a saved game for its controller: the three readers of the current player's
// save files, in the order a loaded game needs them, and the checks on what they read. Holds
// nothing of its own; everything read lands in the controller and the components it refers to.
#include "gamestate/GameStatePacket.h"
#include "gamestate/RemainingSavePacket.h"

namespace Engine {
class DataFolder;
}

namespace TarnwickGame {

class GameStateHandler;

class GameLoader {
public:
    explicit GameLoader(GameStateHandler& handler) : handler_(handler) {}

    // The game state, then the counters, then the travel paths; new paths are made when their
    // file is missing or unusable. False when the game cannot be rebuilt.
    bool LoadGameFromFile();
    bool LoadGameStateDataFromFile();
    bool LoadMultipleRemainingDataFromFile();
    bool LoadNextLocationsDataFromFile();
    bool ValidateGameStatePacket(const GameStatePacket& packet);
    void SetMultipleRemainingValueFromPacket(const RemainingSavePacket& packet);

private:
    // False, with the error screen, when the slot's files are not of one save.
    bool SlotIsOfOneMoment();
    static bool AllGameFilesRead(const Engine::DataFolder& folder, int slot);

    GameStateHandler& handler_;
};

}  // namespace TarnwickGame
