#pragma once
// The continue line of the main menu for its instance of the game state controller: what the
// saved game of the current player is (scenario, days, miles, difficulty) and whether it can be
// continued. A saved game that ended is shown, but cannot be continued.
#include <optional>
#include <string>

#include "gamestate/GameStatePacket.h"

namespace TarnwickGame {

class GameStateHandler;

class ContinueInfo {
public:
    explicit ContinueInfo(GameStateHandler& handler) : handler_(handler) {}

    // Reads the current player's game state file into continueinfo and canContinue; false, and
    // canContinue cleared, when there is no saved game to show.
    bool Load();
    // The line for a saved record; none when its difficulty is not one of the three.
    static std::optional<std::string> LineOf(const GameStatePacket& packet,
                                             const std::string& scenarioName);

private:
    GameStateHandler& handler_;
};

}  // namespace TarnwickGame
