/*
 * Writes the profile's name to a text on waking and after each event that can alter which name
 * applies. One Refresh serves all of these, reading the profile anew each time.
 */
#include "presentation/ShowPlayerName.h"

#include "core/WidgetSupport.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "gamestate/PlayerProfile.h"

namespace TarnwickGame {

void ShowPlayerName::Reflect(Engine::TypeInfo<ShowPlayerName>& type) {
    type.Field("playerName", &ShowPlayerName::playerName).Required();
    type.Listens("ChangedPlayerName", &ShowPlayerName::Refresh);
    type.Listens("ChangedPlayer", &ShowPlayerName::Refresh);
    type.Listens("ToggledPlayerPortrait", &ShowPlayerName::Refresh);
}

// Fills the text before any event has been raised.
void ShowPlayerName::Awake() {
    Refresh();
}

void ShowPlayerName::Refresh() {
    if (!playerName) {
        return;
    }
    const PlayerProfile* profile = PlayerProfile::Instance(Ctx());
    // Without a profile the fixed word is used, so the text is still replaced.
    playerName->SetText(profile ? WidgetSupport::UpperCaseAscii(profile->GetPlayerName())
                                : std::string("PLAYER"));
}

}  // namespace TarnwickGame
