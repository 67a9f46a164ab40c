#include "presentation/ShowCurrentSaveSlotAsText.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "gamestate/PlayerProfile.h"

namespace TarnwickGame {

void ShowCurrentSaveSlotAsText::Reflect(Engine::TypeInfo<ShowCurrentSaveSlotAsText>& type) {
    type.Field("saveSlotInfoText", &ShowCurrentSaveSlotAsText::saveSlotInfoText).Required();
    type.Listens("ChangedPlayer", &ShowCurrentSaveSlotAsText::Refresh);
}

std::string ShowCurrentSaveSlotAsText::TextFor(int playerId, const std::string& playerName) {
    return "当前保存槽 " + std::to_string(playerId) + " (" + playerName + ")";
}

void ShowCurrentSaveSlotAsText::Awake() {
    Refresh();
}

void ShowCurrentSaveSlotAsText::Refresh() {
    const PlayerProfile* profile = PlayerProfile::Instance(Ctx());
    // Before the start-up scene made a profile there is no slot to name; the label keeps the
    // scene's own text rather than a made-up slot.
    if (!saveSlotInfoText || !profile) {
        return;
    }
    saveSlotInfoText->SetText(TextFor(profile->GetPlayerId(), profile->GetPlayerName()));
}

}  // namespace TarnwickGame
