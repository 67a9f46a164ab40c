/*
 * Rolls for a collapse each time heavy work is completed, provided calories are at 0 and body heat
 * is low. A collapse shows itself twice, by activating passingOutGO and by raising an event.
 */
#include "survival/PassingOutHandler.h"

#include "engine/Random.h"

namespace TarnwickGame {

void PassingOutHandler::Reflect(Engine::TypeInfo<PassingOutHandler>& type) {
    type.Field("calories", &PassingOutHandler::calories).Required();
    type.Field("bodyheat", &PassingOutHandler::bodyheat).Required();
    type.Field("oddsOfCollapsing", &PassingOutHandler::oddsOfCollapsing);
    type.Field("passingOutGO", &PassingOutHandler::passingOutGO).Required();
    type.Listens("CompletedHeavyWork", &PassingOutHandler::OnCompletedHeavyWork);
    type.Raises("PassedOutDueHeavyWork");
}

void PassingOutHandler::Awake() {
    // Interned here because OnCompletedHeavyWork raises the event by this id, so Awake must have
    // run first.
    passedOutId = Bus().Intern("PassedOutDueHeavyWork");
}

void PassingOutHandler::OnCompletedHeavyWork() {
    if (!IsInDangerOfPassingOut()) {
        return;
    }
    if (Rng().Range(1, 100) <= oddsOfCollapsing) {
        // A missing object does not stop the event; when present, it is activated before listeners
        // hear of the collapse.
        if (passingOutGO) {
            passingOutGO->SetActive(true);
        }
        Bus().Raise(passedOutId);
    }
}

}  // namespace TarnwickGame
