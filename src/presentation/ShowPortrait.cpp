/*
 * Chooses between two portrait objects by the profile's image id, on waking and again when the
 * player or the portrait changes.
 */
#include "presentation/ShowPortrait.h"

#include "core/WidgetSupport.h"
#include "engine/Engine.h"
#include "gamestate/PlayerProfile.h"

namespace TarnwickGame {

void ShowPortrait::Reflect(Engine::TypeInfo<ShowPortrait>& type) {
    type.Field("malePortraitGO", &ShowPortrait::malePortraitGO)
        .Field("femalePortraitGO", &ShowPortrait::femalePortraitGO);
    type.Listens("ChangedPlayer", &ShowPortrait::Refresh);
    type.Listens("ToggledPlayerPortrait", &ShowPortrait::Refresh);
}

void ShowPortrait::Awake() {
    Refresh();
}

void ShowPortrait::Refresh() {
    const PlayerProfile* profile = PlayerProfile::Instance(Ctx());
    // A missing profile counts as not female, so the male portrait is the fallback, as it is for
    // ids other than 1.
    const bool female = profile && profile->GetPlayerImageId() == FEMALE_IMAGE_ID;
    WidgetSupport::SetShown(femalePortraitGO, female);
    WidgetSupport::SetShown(malePortraitGO, !female);
}

}  // namespace TarnwickGame
