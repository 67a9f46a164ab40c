#include "presentation/ShowExtraInfo.h"

#include "core/GameDifficulty.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "gamestate/PlayerProfile.h"
#include "world/ScenarioHandler.h"

namespace TarnwickGame {

void ShowExtraInfo::Reflect(Engine::TypeInfo<ShowExtraInfo>& type) {
    // The difficulty and scenario stay settings of the scenes that wire them, for a fuller line
    // that the label does not carry today.
    type.Field("difficulty", &ShowExtraInfo::difficulty)
        .Field("scenarioHandler", &ShowExtraInfo::scenarioHandler)
        .Field("extraInfoText", &ShowExtraInfo::extraInfoText)
        .Required();
    type.Listens("CompletedScenarioSetup", &ShowExtraInfo::OnCompletedScenarioSetup);
}

void ShowExtraInfo::OnCompletedScenarioSetup() {
    if (extraInfoText) {
        extraInfoText->SetText(PlayerProfile::Instance(Ctx()) ? "" : NO_PROFILE_TEXT);
    }
}

}  // namespace TarnwickGame
