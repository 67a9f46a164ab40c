#pragma once
// The difficulty level of the running game: 10, 20 or 30, or -1 until a game is set up or loaded.
// Many odds and limits elsewhere read it; this type only knows the levels and their words.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GameDifficulty : public Engine::Component {
public:
    static constexpr int DIFFICULTY_LEVEL_PREPARED = 10;
    static constexpr int DIFFICULTY_LEVEL_CAMPER = 10;
    static constexpr int DIFFICULTY_LEVEL_SURVIVOR = 20;
    static constexpr int DIFFICULTY_LEVEL_EXTREME = 30;
    static constexpr int DIFFICULTY_NOT_SET = -1;

    int currentDifficulty = DIFFICULTY_NOT_SET;

    static void Reflect(Engine::TypeInfo<GameDifficulty>& type);

    static bool ValidateDifficultyLevel(int difficultylevel);

    // Stored as given: a loaded game with a bad level is reported by the checks after set-up.
    void SetCurrentDifficulty(int mode) { currentDifficulty = mode; }
    int GetCurrentDifficulty() const { return currentDifficulty; }
    bool IsDifficultyLevelValid() const { return ValidateDifficultyLevel(currentDifficulty); }
    bool IsCamperDifficulty() const { return currentDifficulty == DIFFICULTY_LEVEL_CAMPER; }
    bool IsSurvivorDifficulty() const { return currentDifficulty == DIFFICULTY_LEVEL_SURVIVOR; }
    bool IsExtremeDifficulty() const { return currentDifficulty == DIFFICULTY_LEVEL_EXTREME; }
    // "PREPARED", "SURVIVOR" or "EXTREME"; throws Engine::Error for any other level.
    const std::string& GetDifficultyText() const;
};

}  // namespace TarnwickGame
