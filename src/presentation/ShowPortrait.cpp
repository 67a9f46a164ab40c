#include "presentation/ShowPortrait.h"

#include "core/WidgetSupport.h"
#include "engine/Engine.h"
#include "gamestate/PlayerProfile.h"

namespace TarnwickGame {

void ShowPortrait::Reflect(Engine::TypeInfo<ShowPortrait>& type) {
    type.Field("malePortraitGO", &ShowPortrait::malePortraitGO)
        .Field("femalePortraitGO", &ShowPortrait::femalePortraitGO)
        .Listens("ChangedPlayer")
        .Listens("ToggledPlayerPortrait");
}

void ShowPortrait::Awake() {
    Refresh();
}

void ShowPortrait::OnEnable() {
    Listen("ChangedPlayer", &ShowPortrait::Refresh);
    Listen("ToggledPlayerPortrait", &ShowPortrait::Refresh);
}

void ShowPortrait::OnDisable() {
    StopListening("ChangedPlayer", &ShowPortrait::Refresh);
    StopListening("ToggledPlayerPortrait", &ShowPortrait::Refresh);
}

void ShowPortrait::Refresh() {
    const PlayerProfile* profile = PlayerProfile::Instance(Ctx());
    const bool female = profile && profile->GetPlayerImageId() == FEMALE_IMAGE_ID;
    WidgetSupport::SetShown(femalePortraitGO, female);
    WidgetSupport::SetShown(malePortraitGO, !female);
}

}  // namespace TarnwickGame
