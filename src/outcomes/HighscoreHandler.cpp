/*
 * Keeps the current player's highscore table in memory and moves it to and from that player's
 * file. Reset empties the list, reads the file if it exists and raises LOADED_EVENT.
 * UpdateHighscoresOnGameOver reads the file again, drops outdated entries, merges the ended game
 * in and writes the whole list back. Both build the file name from the current player id at the
 * time of the call, so after a change of player the list stays that of the old one until the next
 * load. The lookups read only the list in memory.
 */
#include "outcomes/HighscoreHandler.h"

#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "engine/Context.h"
#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/PlayerProfile.h"
#include "gamestate/SaveDataInitializer.h"
#include "gamestate/SaveFileKind.h"
#include "gamestate/SlotFileWriter.h"
#include "gamestate/Version.h"
#include "world/ScenarioHandler.h"

namespace TarnwickGame {

void HighscoreHandler::Reflect(Engine::TypeInfo<HighscoreHandler>& type) {
    type.Field("scenarioHandler", &HighscoreHandler::scenarioHandler);
    type.Field("version", &HighscoreHandler::version);
    type.Field("gamestate", &HighscoreHandler::gamestate);
    type.Field("milesFromSafety", &HighscoreHandler::milesFromSafety);
    type.Field("milesTraveled", &HighscoreHandler::milesTraveled);
    type.Field("daysSurvived", &HighscoreHandler::daysSurvived);
    type.Field("difficulty", &HighscoreHandler::difficulty);
    type.Method("UpdateHighscoresOnGameOver", &HighscoreHandler::UpdateHighscoresOnGameOver);
    type.Method("Reset", &HighscoreHandler::Reset);
    type.Method("LoadHighScoresFromFile", &HighscoreHandler::LoadHighScoresFromFile);
    type.Method("SaveHighScoresToFile", &HighscoreHandler::SaveHighScoresToFile);
    type.Raises(LOADED_EVENT, Engine::RaiseMode::ListenerOptional);
}

// Only logs, and lets the component go on; the methods that need these settings throw when they
// are unset.
void HighscoreHandler::Awake() {
    if (!PlayerProfile::Instance(Ctx())) {
        Logger().Warning("player profile instance is null, that sucks", &Object());
    }
    if (!scenarioHandler) {
        Logger().Error("scenariohandler cannot be null", &Object());
    }
    if (!version) {
        Logger().Error("version cannot be null", &Object());
    }
}

std::string HighscoreHandler::GetCurrentPlayerHighScoreFileName() const {
    PlayerProfile* profile = PlayerProfile::Instance(Ctx());
    if (!profile) {
        throw Engine::Error("no player profile, so no highscore file");
    }
    if (!SaveDataInitializer::IsValidPacketName(SaveDataInitializer::FILENAME_SCORE)) {
        throw Engine::Error("current player highscore file path is not valid, packet name: " +
                            std::string(SaveDataInitializer::FILENAME_SCORE));
    }
    return PlayerProfile::SaveFileName(profile->GetPlayerId(), SaveDataInitializer::FILENAME_SCORE);
}

// Without a data folder the bare file name comes back, so callers cannot count on a full path.
std::string HighscoreHandler::GetCurrentPlayerHighScoreFilePath() const {
    const std::string name = GetCurrentPlayerHighScoreFileName();
    Engine::DataFolder* folder = Ctx().Service<Engine::DataFolder>();
    return folder ? folder->PathOf(name).string() : name;
}

bool HighscoreHandler::HasHighscore(int scenarioId, int difficultyLevel, bool isWinScore) const {
    return GetHighscore(scenarioId, difficultyLevel, isWinScore).has_value();
}

// Returns a copy of the first match in list order. Wins with different result codes, say 100 and
// 101, can each have an entry for the same scenario and level; the earlier one is then the answer.
std::optional<Highscore> HighscoreHandler::GetHighscore(int scenarioId, int difficultyLevel,
                                                        bool isWinScore) const {
    for (const Highscore& score : highscoreDataToSave) {
        if (score.scenarioId == scenarioId && score.difficulty == difficultyLevel &&
            IsWin(score) == isWinScore) {
            return score;
        }
    }
    return std::nullopt;
}

void HighscoreHandler::Reset() {
    highscoreDataToSave.clear();
    Engine::DataFolder* folder = Ctx().Service<Engine::DataFolder>();
    // LoadHighScoresFromFile treats a missing file as an error, so existence is tested first; a
    // slot without a file just announces an empty table.
    if (folder && folder->Exists(GetCurrentPlayerHighScoreFileName())) {
        try {
            LoadHighScoresFromFile();
        } catch (const Engine::Error&) {
            // A damaged table shows as empty; the error still reaches the log.
            Bus().Raise(LOADED_EVENT, Engine::RaiseMode::ListenerOptional);
            throw;
        }
    }
    Bus().Raise(LOADED_EVENT, Engine::RaiseMode::ListenerOptional);
}

void HighscoreHandler::LoadHighScoresFromFile() {
    Engine::DataFolder* folder = Ctx().Service<Engine::DataFolder>();
    const std::string name = GetCurrentPlayerHighScoreFileName();
    try {
        const auto bytes =
            folder ? folder->Read(name, SaveFileKind::MaxLength(SaveFileKind::Kind::Score))
                   : std::nullopt;
        // A null folder and a read that yields nothing both arrive here. The short message is
        // caught below and thrown again with the file name in front.
        if (!bytes) {
            throw Engine::Error("it does not exist");
        }
        highscoreDataToSave = Highscore::DecodeList(*bytes);
    } catch (const Engine::Error& error) {
        throw Engine::Error("high scores file " + name + " cannot be read: " + error.what());
    }
}

void HighscoreHandler::SaveHighScoresToFile() {
    Engine::DataFolder* folder = Ctx().Service<Engine::DataFolder>();
    if (!folder) {
        throw Engine::Error(Name() + " cannot reach the data folder");
    }
    // At the end of a game the table joins the ended game's save, to take effect with it.
    SlotFileWriter::Write(Ctx(), *folder, GetCurrentPlayerHighScoreFileName(),
                          Highscore::EncodeList(highscoreDataToSave));
}

// One rule is enough to drop a score. SCENARIO_ID_PIKELAKE goes whatever its version;
// SCENARIO_ID_SWAMP, and difficulty 30 in other scenarios too, go only below version 280. A swamp
// score of version 279 is dropped, one of version 280 stays.
bool HighscoreHandler::IsOutdated(const Highscore& score) {
    return score.scenarioId == SCENARIO_ID_PIKELAKE ||
           (score.difficulty == DIFFICULTY_DROPPED_BEFORE_VERSION &&
            score.version < OLDEST_KEPT_VERSION) ||
           (score.scenarioId == SCENARIO_ID_SWAMP && score.version < OLDEST_KEPT_VERSION);
}

void HighscoreHandler::ResetOldScores() {
    std::erase_if(highscoreDataToSave, IsOutdated);
}

// Throws instead of counting a missing counter as zero: zero miles from safety would beat a loss
// at 5 miles and take its place in the table.
int HighscoreHandler::CountOf(MultipleRemaining* counter, const char* setting) const {
    if (!counter) {
        throw Engine::Error(Name() + " has no " + setting + " to score");
    }
    return counter->GetRemainingCount();
}

Highscore HighscoreHandler::MakeCurrentGameScore() const {
    // Tested before the first dereference below. The three counters are left to CountOf, which
    // names the one that is unset.
    if (!version || !scenarioHandler || !gamestate || !difficulty) {
        throw Engine::Error(Name() +
                            " cannot score the game: version, scenarioHandler, "
                            "gamestate and difficulty must all be set");
    }
    Highscore score;
    score.version = version->GetVersionNumber();
    score.scenarioId = scenarioHandler->GetCurrentScenarioId();
    score.score_miles_traveled = CountOf(milesTraveled, "milesTraveled");
    score.score_miles_from_safety = CountOf(milesFromSafety, "milesFromSafety");
    score.score_days_survived = CountOf(daysSurvived, "daysSurvived");
    score.result = gamestate->GetGameOverReason();
    score.difficulty = difficulty->GetCurrentDifficulty();
    return score;
}

void HighscoreHandler::UpdateHighscoresOnGameOver() {
    Engine::DataFolder* folder = Ctx().Service<Engine::DataFolder>();
    // Saving replaces the file whole, so its entries must be in the list before the merge or they
    // would be lost. A file that cannot be read throws here, before anything is written over it.
    if (folder && folder->Exists(GetCurrentPlayerHighScoreFileName())) {
        LoadHighScoresFromFile();
    }
    // Comes before the matching, so an outdated entry cannot hold its place against the game just
    // ended.
    ResetOldScores();
    const Highscore current = MakeCurrentGameScore();
    // Wins compete only under an equal result code: a 101 does not challenge a 100 but gets an
    // entry of its own. Losses compete with each other whatever their codes.
    auto matches = [&](const Highscore& old) {
        return IsSameScenario(old, current) && IsSameDifficulty(old, current) &&
               (IsBothWins(old, current) || IsBothLosses(old, current));
    };
    bool matched = false;
    std::vector<Highscore> updated;
    updated.reserve(highscoreDataToSave.size() + 1);
    for (const Highscore& old : highscoreDataToSave) {
        if (!matches(old)) {
            updated.push_back(old);
            continue;
        }
        matched = true;
        // The two entries match, so both are wins or both are losses, and testing the current one
        // is enough to pick the measure. A win in 20 days replaces one in 25; a loss 8 miles from
        // safety does not replace another at 8, because the comparison is strict.
        const bool better = IsWin(current)
                                ? current.score_days_survived < old.score_days_survived
                                : current.score_miles_from_safety < old.score_miles_from_safety;
        // The better score takes the old entry's position, so the order of the list does not
        // change.
        updated.push_back(better ? current : old);
    }
    // Also covers an empty table: the loop does nothing and the ended game becomes the first
    // entry.
    if (!matched) {
        updated.push_back(current);
    }
    highscoreDataToSave = std::move(updated);
    SaveHighScoresToFile();
}

}  // namespace TarnwickGame
