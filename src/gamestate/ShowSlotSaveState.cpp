/*
 * Puts one of four configured texts into stateText by the kind of save that InspectSlotSave finds
 * for this card's slot. Awake, the ChangedPlayer and RestoredSave events and the UpdateState
 * method all lead to the same fresh inspection, so this component keeps no result between calls.
 */
#include "gamestate/ShowSlotSaveState.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/PlayerProfile.h"

namespace TarnwickGame {

void ShowSlotSaveState::Reflect(Engine::TypeInfo<ShowSlotSaveState>& type) {
    type.Field("slot", &ShowSlotSaveState::slot);
    // UpdateState uses both references without a null check, hence Required.
    type.Field("gamestate", &ShowSlotSaveState::gamestate).Required();
    type.Field("stateText", &ShowSlotSaveState::stateText).Required();
    type.Field("noGameText", &ShowSlotSaveState::noGameText);
    type.Field("playingText", &ShowSlotSaveState::playingText);
    type.Field("endedText", &ShowSlotSaveState::endedText);
    type.Field("damagedText", &ShowSlotSaveState::damagedText);
    type.Method("UpdateState", &ShowSlotSaveState::UpdateState);
    // Switching slots saves the old slot's profile and may be the first time a slot is looked at.
    type.Listens("ChangedPlayer", &ShowSlotSaveState::UpdateState);
    type.Listens("RestoredSave", &ShowSlotSaveState::UpdateState);
}

void ShowSlotSaveState::Awake() {
    // The default slot 0 is not a valid one, so a card whose slot was never set is reported here.
    if (!PlayerProfile::IsValidId(slot)) {
        Logger().Error(
            Name() + " shows slot " + std::to_string(slot) + ", but slots are 1, 2 and 3",
            &Object());
        return;
    }
    UpdateState();
}

void ShowSlotSaveState::UpdateState() {
    // Events can reach this method even after Awake has refused the slot, so the check is
    // repeated, silently.
    if (!PlayerProfile::IsValidId(slot)) {
        return;
    }
    switch (gamestate->InspectSlotSave(slot).kind) {
        case SlotSave::Kind::None:
            stateText->SetText(noGameText);
            break;
        case SlotSave::Kind::Playing:
            stateText->SetText(playingText);
            break;
        case SlotSave::Kind::Ended:
            stateText->SetText(endedText);
            break;
        case SlotSave::Kind::Damaged:
            stateText->SetText(damagedText);
            break;
    }
}

}  // namespace TarnwickGame
