/*
 * Decides whether the current slot needs a backup offered and carries out the restore when asked.
 * UpdateOffer stores the offer together with its slot and sets the button to match; Restore uses
 * that stored pair, reloads the profile and raises an event that brings control back to
 * UpdateOffer.
 */
#include "gamestate/OfferSaveRestore.h"

#include "engine/Context.h"
#include "engine/DataFolder.h"
#include "engine/EventBus.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/PlayerProfile.h"

namespace TarnwickGame {

void OfferSaveRestore::Reflect(Engine::TypeInfo<OfferSaveRestore>& type) {
    type.Field("gamestate", &OfferSaveRestore::gamestate).Required();
    type.Field("restoreButton", &OfferSaveRestore::restoreButton).Required();
    type.Field("buttonLabel", &OfferSaveRestore::buttonLabel).Required();
    type.Method("Restore", &OfferSaveRestore::Restore);
    type.Method("UpdateOffer", &OfferSaveRestore::UpdateOffer);
    type.Raises("RestoredSave", Engine::RaiseMode::ListenerOptional);
    type.Listens("ChangedPlayer", &OfferSaveRestore::UpdateOffer);
    type.Listens("RestoredSave", &OfferSaveRestore::UpdateOffer);
}

void OfferSaveRestore::Awake() {
    UpdateOffer();
}

void OfferSaveRestore::UpdateOffer() {
    // Cleared first, so an offer made for another slot cannot survive when the profile or folder
    // is missing or the save is not damaged.
    offer.reset();
    PlayerProfile* profile = PlayerProfile::Instance(Ctx());
    Engine::DataFolder* folder = Ctx().Service<Engine::DataFolder>();
    if (profile && folder) {
        offeredSlot = profile->GetPlayerId();
        if (gamestate->InspectSlotSave(offeredSlot).kind == SlotSave::Kind::Damaged) {
            // Can still come back empty, in which case the button stays hidden although the save
            // is damaged.
            offer = SaveRestore::NewestLoadable(*folder, offeredSlot);
        }
    }
    restoreButton->SetActive(offer.has_value());
    if (offer) {
        buttonLabel->SetText(SaveRestore::Label(*offer));
    }
}

void OfferSaveRestore::Restore() {
    Engine::DataFolder* folder = Ctx().Service<Engine::DataFolder>();
    // Does nothing when no offer stands, for instance on a second press after the first restore
    // withdrew it.
    if (!offer || !folder) {
        return;
    }
    const auto aside = SaveRestore::Restore(*folder, offeredSlot, *offer);
    Logger().Info("restored the save of moment " + std::to_string(offer->moment) + " of slot " +
                      std::to_string(offeredSlot) + "; the damaged files are in " + aside.string(),
                  &Object());
    // A profile that was restored is read again.
    if (PlayerProfile* profile = PlayerProfile::Instance(Ctx())) {
        profile->SelectPlayer(offeredSlot);
    }
    // Comes last because this component listens too: UpdateOffer clears the offer, which the lines
    // above still need, and inspects the slot again.
    Bus().Raise("RestoredSave", Engine::RaiseMode::ListenerOptional);
}

}  // namespace TarnwickGame
