/*
 * Writes the number of highscores in the current player's table into a text when the component is
 * enabled.
 */
#include "outcomes/ShowHighScoreDebugInfo.h"

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "outcomes/HighscoreHandler.h"

namespace TarnwickGame {

void ShowHighScoreDebugInfo::Reflect(Engine::TypeInfo<ShowHighScoreDebugInfo>& type) {
    type.Field("highscoreHandler", &ShowHighScoreDebugInfo::highscoreHandler);
    type.Field("info", &ShowHighScoreDebugInfo::info);
}

void ShowHighScoreDebugInfo::OnEnable() {
    if (!highscoreHandler || !info) {
        // Names one setting at a time: with both unset, only highscoreHandler is reported.
        LogMissing(!highscoreHandler ? "highscoreHandler" : "info");
        return;
    }
    // Reloads the table first, so the count is that of the saved file; this also raises the
    // handler's loaded event.
    highscoreHandler->Reset();
    info->SetText(
        "highscore slots filled: " + std::to_string(highscoreHandler->GetHighscoreListSize()) +
        " \n(should be 0 to 8 in version 185, 0 to 12 in version 207)");
}

}  // namespace TarnwickGame
