#include "presentation/ShowPlayerName.h"

#include "core/WidgetSupport.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "gamestate/PlayerProfile.h"

namespace TarnwickGame {

void ShowPlayerName::Reflect(Engine::TypeInfo<ShowPlayerName>& type) {
    type.Field("playerName", &ShowPlayerName::playerName)
        .Listens("ChangedPlayerName")
        .Listens("ChangedPlayer")
        .Listens("ToggledPlayerPortrait");
}

void ShowPlayerName::Awake() {
    if (!playerName) {
        LogMissing("playerName");
    }
    Refresh();
}

void ShowPlayerName::OnEnable() {
    Listen("ChangedPlayerName", &ShowPlayerName::Refresh);
    Listen("ChangedPlayer", &ShowPlayerName::Refresh);
    Listen("ToggledPlayerPortrait", &ShowPlayerName::Refresh);
}

void ShowPlayerName::OnDisable() {
    StopListening("ChangedPlayerName", &ShowPlayerName::Refresh);
    StopListening("ChangedPlayer", &ShowPlayerName::Refresh);
    StopListening("ToggledPlayerPortrait", &ShowPlayerName::Refresh);
}

void ShowPlayerName::Refresh() {
    if (!playerName) {
        return;
    }
    const PlayerProfile* profile = PlayerProfile::Instance(Ctx());
    playerName->SetText(profile ? WidgetSupport::UpperCaseAscii(profile->GetPlayerName())
                                : std::string("PLAYER"));
}

}  // namespace TarnwickGame
