/*
 * Looks up one entry of the highscore table by scenario, difficulty and kind of ending and writes
 * it to a text field. The same lookup runs on enable and on the handler's load event, so the field
 * follows the table.
 */
#include "outcomes/ShowHighscore.h"

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "outcomes/HighscoreHandler.h"

namespace TarnwickGame {

void ShowHighscore::Reflect(Engine::TypeInfo<ShowHighscore>& type) {
    type.Field("highscoreHandler", &ShowHighscore::highscoreHandler);
    type.Field("difficulty", &ShowHighscore::difficulty);
    type.Field("scenarioId", &ShowHighscore::scenarioId);
    type.Field("winScore", &ShowHighscore::winScore);
    type.Field("scorefield", &ShowHighscore::scorefield);
    type.Listens(HighscoreHandler::LOADED_EVENT, &ShowHighscore::ShowScore);
}

void ShowHighscore::ShowScore() {
    if (!highscoreHandler || !scorefield) {
        LogMissing(!highscoreHandler ? "highscoreHandler" : "scorefield");
        return;
    }
    const auto score = highscoreHandler->GetHighscore(scenarioId, difficulty, winScore);
    // An entry that is absent still overwrites the text, so nothing from an earlier table stays on
    // screen.
    if (!score) {
        scorefield->SetText("---");
    } else if (winScore) {
        scorefield->SetText(std::to_string(score->score_days_survived) + " DAYS");
    } else {
        scorefield->SetText(std::to_string(score->score_miles_from_safety) + " MILES TO SAFETY");
    }
}

}  // namespace TarnwickGame
