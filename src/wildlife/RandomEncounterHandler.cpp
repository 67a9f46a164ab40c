/*
 * Listens for the event whose name is held in EventListener and may answer it with a mishap.
 * DealWithTheEvent checks the day's allowance, rolls against energy, picks a child of the pool,
 * shows its texts and lets it take its toll. The allowance is a counter on this same object,
 * fetched in Awake and refilled on DayBegins.
 */
#include "wildlife/RandomEncounterHandler.h"

#include <algorithm>

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "wildlife/RandomEncounter.h"

namespace TarnwickGame {

void RandomEncounterHandler::Reflect(Engine::TypeInfo<RandomEncounterHandler>& type) {
    using H = RandomEncounterHandler;
    type.Field("randomEventPool", &H::randomEventPool)
        .Required()
        .Field("currentEncounter", &H::currentEncounter)
        .Field("EventListener", &H::EventListener)
        .Required()
        .Field("energy", &H::energy)
        .Required()
        .Field("encounterContainerGO", &H::encounterContainerGO)
        .Required()
        .Field("encounterDescription", &H::encounterDescription)
        .Required()
        .Field("loseResourceText", &H::loseResourceText)
        .Required()
        .Listens("DayBegins", &H::OnDayBegins)
        .ListensNamedBy("EventListener", &H::DealWithTheEvent);
}

void RandomEncounterHandler::Awake() {
    eventsToOccurToday = RequireComponent<MultipleRemaining>("MultipleRemaining");
}

void RandomEncounterHandler::OnDayBegins() {
    if (eventsToOccurToday) {
        // Sets rather than adds, so unused mishaps do not pile up; a counter with a maximum of 0
        // stays at 0 and allows none.
        eventsToOccurToday->SetRemainingCountTo(std::min(1, eventsToOccurToday->GetRemainingMax()));
    }
}

bool RandomEncounterHandler::RollToSeeIfRandomEncounterHappens() {
    // With a maximum of 100 the roll is 0 to 99: energy 40 loses to 41 to 99, a 59 in 100 chance,
    // and energy 100 loses to none.
    const int roll = Rng().Range(0, energy->GetRemainingMax());
    return energy->GetRemainingCount() < roll;
}

void RandomEncounterHandler::SelectRandomEncounter() {
    currentEncounter = nullptr;
    if (randomEventPool->ChildCount() == 0) {
        return;
    }
    const int pick = Rng().Range(0, static_cast<int>(randomEventPool->ChildCount()));
    currentEncounter = randomEventPool->Child(pick)->GetComponent<RandomEncounter>();
}

void RandomEncounterHandler::DealWithTheEvent() {
    if (!eventsToOccurToday || eventsToOccurToday->GetRemainingCount() < 1) {
        return;
    }
    if (!RollToSeeIfRandomEncounterHappens()) {
        return;
    }
    SelectRandomEncounter();
    // A pick with nothing to take ends the attempt without a second draw, but leaves the allowance
    // for a later event.
    if (!currentEncounter || !currentEncounter->CanHappen()) {
        currentEncounter = nullptr;
        return;
    }
    encounterContainerGO->SetActive(true);
    encounterDescription->SetText(currentEncounter->description);
    loseResourceText->SetText("LOST " + currentEncounter->resourceToLose->Object().Name());
    currentEncounter->DealWithTheEncounter();
    eventsToOccurToday->ReduceRemainingCountBy(1);
    currentEncounter = nullptr;
}

}  // namespace TarnwickGame
