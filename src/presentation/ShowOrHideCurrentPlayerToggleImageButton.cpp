/*
 * Sets a button's visibility from the current player profile, once on waking and again whenever
 * the player changes.
 */
#include "presentation/ShowOrHideCurrentPlayerToggleImageButton.h"

#include "core/WidgetSupport.h"
#include "engine/Engine.h"
#include "gamestate/PlayerProfile.h"

namespace TarnwickGame {

using W = ShowOrHideCurrentPlayerToggleImageButton;

void ShowOrHideCurrentPlayerToggleImageButton::Reflect(Engine::TypeInfo<W>& type) {
    type.Field("togglePlayerPortraitGO", &W::togglePlayerPortraitGO)
        .Required()
        .Listens("ChangedPlayer");
    type.Listens("ChangedPlayer", &W::Refresh);
}

// Settles the visibility at once, without waiting for a first ChangedPlayer.
void ShowOrHideCurrentPlayerToggleImageButton::Awake() {
    Refresh();
}

void ShowOrHideCurrentPlayerToggleImageButton::Refresh() {
    // The profile is looked up afresh on each call instead of being kept; with no profile the
    // button is hidden.
    const PlayerProfile* profile = PlayerProfile::Instance(Ctx());
    WidgetSupport::SetShown(togglePlayerPortraitGO,
                            profile && profile->GetAllowChangingPlayerPortraitImage());
}

}  // namespace TarnwickGame
