/*
 * Tests a level against the playable ones and turns it into its word. The setter stores any
 * number, so code unsure of the level should ask IsDifficultyLevelValid before GetDifficultyText,
 * which throws for the unset -1 as well.
 */
#include "core/GameDifficulty.h"

#include "engine/Error.h"

namespace TarnwickGame {

void GameDifficulty::Reflect(Engine::TypeInfo<GameDifficulty>& type) {
    type.Field("currentDifficulty", &GameDifficulty::currentDifficulty);
    type.Method("SetCurrentDifficulty", &GameDifficulty::SetCurrentDifficulty);
}

// Only exact matches pass: 20 is valid, 15 is not.
bool GameDifficulty::ValidateDifficultyLevel(int difficultylevel) {
    return difficultylevel == DIFFICULTY_LEVEL_CAMPER ||
           difficultylevel == DIFFICULTY_LEVEL_SURVIVOR ||
           difficultylevel == DIFFICULTY_LEVEL_EXTREME;
}

const std::string& GameDifficulty::GetDifficultyText() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string prepared = "PREPARED";
    static const std::string survivor = "SURVIVOR";
    static const std::string extreme = "EXTREME";
    switch (currentDifficulty) {
        case DIFFICULTY_LEVEL_CAMPER:
            return prepared;
        case DIFFICULTY_LEVEL_SURVIVOR:
            return survivor;
        case DIFFICULTY_LEVEL_EXTREME:
            return extreme;
        default:
            throw Engine::Error("no such difficulty level exist");
    }
}

}  // namespace TarnwickGame
