#pragma once
// The current player's highscore table: the best ended game per scenario, level and kind of
// result. A win is kept by fewest days, a loss by fewest miles left to safety; ties keep the older
// entry. The table is one file per slot, replaced whole on every save.
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"
#include "gamestate/Highscore.h"

namespace TarnwickGame {

class GameDifficulty;
class GameStateHandler;
class MultipleRemaining;
class ScenarioHandler;
class Version;

class HighscoreHandler : public Engine::Component {
public:
    static constexpr int SCENARIO_ID_PIKELAKE = 1001;
    static constexpr int SCENARIO_ID_SWAMP = 1004;
    static constexpr int OLDEST_KEPT_VERSION = 280;
    static constexpr int DIFFICULTY_DROPPED_BEFORE_VERSION = 30;
    // Raised (listener optional) once Reset has read the table, for the cells that show it.
    static constexpr const char* LOADED_EVENT = "HighscoresLoaded";

    ScenarioHandler* scenarioHandler = nullptr;
    Version* version = nullptr;
    GameStateHandler* gamestate = nullptr;
    MultipleRemaining* milesFromSafety = nullptr;
    MultipleRemaining* milesTraveled = nullptr;
    MultipleRemaining* daysSurvived = nullptr;
    GameDifficulty* difficulty = nullptr;

    static void Reflect(Engine::TypeInfo<HighscoreHandler>& type);

    void UpdateHighscoresOnGameOver();
    bool HasHighscore(int scenarioId, int difficultyLevel, bool isWinScore) const;
    std::optional<Highscore> GetHighscore(int scenarioId, int difficultyLevel,
                                          bool isWinScore) const;
    // Empties the list, loads the current slot's file when there is one and announces the table.
    void Reset();
    int GetHighscoreListSize() const { return static_cast<int>(highscoreDataToSave.size()); }
    const std::vector<Highscore>& GetHighscores() const { return highscoreDataToSave; }
    // The data folder's file of the current slot, by name ("p1_score.dat").
    std::string GetCurrentPlayerHighScoreFileName() const;
    std::string GetCurrentPlayerHighScoreFilePath() const;
    // Throws Engine::Error when the file is missing or cannot be read; the list then stays.
    void LoadHighScoresFromFile();
    void SaveHighScoresToFile();

    static bool GetWonGame(const Highscore& score) { return IsWin(score); }
    static bool IsWin(const Highscore& score) { return score.result >= 100; }
    static bool IsSameScenario(const Highscore& a, const Highscore& b) {
        return a.scenarioId == b.scenarioId;
    }
    static bool IsSameDifficulty(const Highscore& a, const Highscore& b) {
        return a.difficulty == b.difficulty;
    }
    static bool IsBothWins(const Highscore& a, const Highscore& b) {
        return IsWin(a) && IsWin(b) && a.result == b.result;
    }
    static bool IsBothLosses(const Highscore& a, const Highscore& b) {
        return !IsWin(a) && !IsWin(b);
    }
    static bool IsOutdated(const Highscore& score);

protected:
    void Awake() override;

private:
    void ResetOldScores();
    Highscore MakeCurrentGameScore() const;
    int CountOf(MultipleRemaining* counter, const char* setting) const;

    std::vector<Highscore> highscoreDataToSave;
};

}  // namespace TarnwickGame
