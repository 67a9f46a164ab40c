/*
 * Turns a target on or off by comparing this component's slot with the current profile's player
 * id, again on each ChangedPlayer event.
 */
#include "presentation/ShowIfCurrentSlot.h"

#include "engine/Engine.h"
#include "gamestate/PlayerProfile.h"

namespace TarnwickGame {

void ShowIfCurrentSlot::Reflect(Engine::TypeInfo<ShowIfCurrentSlot>& type) {
    type.Field("slot", &ShowIfCurrentSlot::slot);
    type.Field("target", &ShowIfCurrentSlot::target).Required();
    type.Method("UpdateShown", &ShowIfCurrentSlot::UpdateShown);
    type.Listens("ChangedPlayer", &ShowIfCurrentSlot::UpdateShown);
}

void ShowIfCurrentSlot::UpdateShown() {
    // Without a profile no slot counts as current, not even the default 0.
    const PlayerProfile* profile = PlayerProfile::Instance(Ctx());
    target->SetActive(profile && profile->GetPlayerId() == slot);
}

}  // namespace TarnwickGame
