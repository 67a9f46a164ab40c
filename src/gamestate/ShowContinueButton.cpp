/*
 * Shows one of two button objects and fills a text line from what the game state handler finds for
 * the saved game. UpdateButton does all of it and runs on Awake, on ChangedPlayer and on
 * RestoredSave, asking LoadContinueInfo again each time.
 */
#include "gamestate/ShowContinueButton.h"

#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "gamestate/GameStateHandler.h"

namespace TarnwickGame {

void ShowContinueButton::Reflect(Engine::TypeInfo<ShowContinueButton>& type) {
    type.Field("continueButton", &ShowContinueButton::continueButton);
    type.Field("continueButtonDisabled", &ShowContinueButton::continueButtonDisabled);
    type.Field("savegameinfotext", &ShowContinueButton::savegameinfotext);
    type.Field("gamestate", &ShowContinueButton::gamestate);
    type.Field("noGameText", &ShowContinueButton::noGameText);
    type.Field("damagedText", &ShowContinueButton::damagedText);
    type.Method("UpdateButton", &ShowContinueButton::UpdateButton);
    type.Listens("ChangedPlayer", &ShowContinueButton::UpdateButton);
    type.Listens("RestoredSave", &ShowContinueButton::UpdateButton);
}

void ShowContinueButton::Awake() {
    // Only the object references are checked; the two texts may stay empty. A missing reference is
    // logged, and UpdateButton works around it.
    for (auto [value, setting] :
         {std::pair<const void*, const char*>{continueButton, "continueButton"},
          {continueButtonDisabled, "continueButtonDisabled"},
          {savegameinfotext, "savegameinfotext"},
          {gamestate, "gamestate"}}) {
        if (!value) {
            LogMissing(setting);
        }
    }
    UpdateButton();
}

void ShowContinueButton::ShowEnabled(bool enabled) {
    if (continueButton) {
        continueButton->SetActive(enabled);
    }
    if (continueButtonDisabled) {
        continueButtonDisabled->SetActive(!enabled);
    }
}

void ShowContinueButton::UpdateButton() {
    if (!gamestate) {
        ShowEnabled(false);
        return;
    }
    if (!gamestate->LoadContinueInfo()) {
        ShowEnabled(false);
        const std::string& line = gamestate->GetContinueSaveIsDamaged() ? damagedText : noGameText;
        // With no text set for the case, the line keeps what it showed before.
        if (savegameinfotext && !line.empty()) {
            savegameinfotext->SetText(line);
        }
        return;
    }
    if (savegameinfotext) {
        savegameinfotext->SetText(gamestate->GetContinueInfo());
    }
    // A save can load and still not be one to continue: its info is then shown with the disabled
    // button.
    ShowEnabled(gamestate->GetCanContinue());
}

}  // namespace TarnwickGame
