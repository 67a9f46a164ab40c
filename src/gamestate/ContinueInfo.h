#pragma once
// The continue line of the main menu for its instance of the game state controller: what the
// saved game of a slot is (scenario, days, miles, difficulty) and whether it can be continued. A
// saved game that ended is shown, but cannot be continued; one whose files cannot be read is
// damaged, so that the menu can say so instead of leading the player into a failed load.
#include <optional>
#include <string>

#include "gamestate/GameStatePacket.h"

namespace TarnwickGame {

class GameStateHandler;

// What a slot's save files hold, as the main menu reads them.
struct SlotSave {
    enum class Kind { None, Playing, Ended, Damaged };
    Kind kind = Kind::None;
    std::string line;  // the continue line, for Playing and Ended
};

class ContinueInfo {
public:
    explicit ContinueInfo(GameStateHandler& handler) : handler_(handler) {}

    // Reads the current player's save into continueinfo, canContinue and continueSaveDamaged;
    // false, and canContinue cleared, when there is no saved game to show.
    bool Load();
    // Any slot's save: the game state file, and for a game still running the counter file too,
    // which continuing would need.
    SlotSave Inspect(int playerId);
    // The line for a saved record; none when its difficulty is not one of the three.
    static std::optional<std::string> LineOf(const GameStatePacket& packet,
                                             const std::string& scenarioName);

private:
    bool CountersCanBeRead(int playerId);

    GameStateHandler& handler_;
};

}  // namespace TarnwickGame
