/*
 * Checks the one-line summary of a saved game: place, days, miles and a word for the difficulty,
 * with an extra ending when the game is over.
 */
#include "gamestate/ContinueInfo.h"

#include <gtest/gtest.h>

#include "gamestate/GameStateHandler.h"

namespace TarnwickGame {
namespace {

// The fixed 3 days and 41 miles reappear in every expected line, so the cases differ only by
// difficulty and play state.
GameStatePacket Saved(int difficulty, int playState) {
    GameStatePacket packet;
    packet.difficulty = difficulty;
    packet.playState = playState;
    packet.daysSurvived = 3;
    packet.milesTraveled = 41;
    return packet;
}

TEST(ContinueInfo, TheLineNamesTheSavedGameAndMarksOneThatEnded) {
    struct Case {
        int difficulty;
        int playState;
        const char* line;  // nullptr: nothing to show
    };
    // Only 10, 20 and 30 give a line here. With 15 or 0 there is none, whatever the play state.
    for (Case c :
         {Case{10, GameStateHandler::GAMESTATE_PLAYING, "Swamp / 天 3 / 41 英里 / 已准备好"},
          Case{20, GameStateHandler::GAMESTATE_PLAYING, "Swamp / 天 3 / 41 英里 / 幸存者"},
          Case{30, GameStateHandler::GAMESTATE_INIT, "Swamp / 天 3 / 41 英里 / 极端"},
          Case{20, GameStateHandler::GAMESTATE_GAMEOVER,
               "Swamp / 天 3 / 41 英里 / 幸存者 / 游戏结束"},
          Case{15, GameStateHandler::GAMESTATE_PLAYING, nullptr},
          Case{0, GameStateHandler::GAMESTATE_GAMEOVER, nullptr}}) {
        const auto line = ContinueInfo::LineOf(Saved(c.difficulty, c.playState), "Swamp");
        const std::string where =
            std::to_string(c.difficulty) + " in play state " + std::to_string(c.playState);
        if (c.line) {
            // Compared as optionals, so a missing line is reported as a mismatch instead of being
            // dereferenced.
            EXPECT_EQ(line, std::optional<std::string>(c.line)) << where;
        } else {
            EXPECT_FALSE(line) << where;
        }
    }
}

}  // namespace
}  // namespace TarnwickGame
