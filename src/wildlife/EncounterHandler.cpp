/*
 * Rolls for trouble when one of two work events arrives, and plays out at most one encounter each
 * time. DoEncounter tries the major container first and turns to the minor one only if no major
 * encounter came about. Both paths store their pick in encounterToHappen, which
 * EncounterCouldHappen tests and EncounterHappens then shows and applies. The count of today's
 * encounters links the rolls: above 0 it blocks major ones and cuts the odds of minor ones, until
 * nightfall clears it.
 */
#include "wildlife/EncounterHandler.h"

#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "survival/InclusiveDraw.h"
#include "wildlife/Encounter.h"

namespace TarnwickGame {

void EncounterHandler::Reflect(Engine::TypeInfo<EncounterHandler>& type) {
    using H = EncounterHandler;
    type.Field("encounterContainer", &H::encounterContainer)
        .Required()
        .Field("majorEncountersTransform", &H::majorEncountersTransform)
        .Required()
        .Field("encountersHappenedToday", &H::encountersHappenedToday)
        .Required()
        .Field("dayCount", &H::dayCount)
        .Required()
        .Field("encounterScreen", &H::encounterScreen)
        .Required()
        .Field("encounterDescription", &H::encounterDescription)
        .Required()
        .Field("milesFromSafety", &H::milesFromSafety)
        .Required()
        .Field("milesTraveled", &H::milesTraveled)
        .Required()
        .Field("difficulty", &H::difficulty)
        .Required()
        .Field("majorEncountersHappened", &H::majorEncountersHappened)
        .Required()
        .Field("dayWhenEncountersStartToHappen", &H::dayWhenEncountersStartToHappen)
        .Field("energy", &H::energy)
        .Required()
        .Field("encounterToHappen", &H::encounterToHappen)
        .Listens("CollectWoodActionHappened", &H::DoEncounter)
        .Listens("StartedExploringTheArea", &H::DoEncounter)
        .Listens("NightBegins", &H::OnNightBegins);
}

void EncounterHandler::OnNightBegins() {
    encountersHappenedToday->SetRemainingCountTo(0);
}

void EncounterHandler::DoEncounter() {
    if (dayCount->GetRemainingCount() < dayWhenEncountersStartToHappen) {
        return;
    }
    if (!MajorEncounterHappens()) {
        MinorEncounterHappens();
    }
}

bool EncounterHandler::HasEncountersLeftToHappen() const {
    return encounterContainer->ChildCount() > 0;
}

// The container must hold at least one child; both callers check that first. The upper bound of
// Range is exclusive, so 4 children give a pick of 0 to 3. A child without an Encounter gives
// null, which EncounterCouldHappen catches.
Encounter* EncounterHandler::RandomChildOf(Engine::SceneObject* container) {
    const int pick = Rng().Range(0, static_cast<int>(container->ChildCount()));
    return container->Child(pick)->GetComponent<Encounter>();
}

bool EncounterHandler::MajorEncounterHappens() {
    if (difficulty->IsCamperDifficulty()) {
        return false;
    }
    const int a = InclusiveDraw(Rng(), MAJOR_DAYS_FROM, MAJOR_DAYS_TO);
    const int happened = majorEncountersHappened->GetRemainingCount();
    const int b = InclusiveDraw(Rng(), MAJOR_DAYS_FROM, MAJOR_DAYS_TO);
    // The wait grows with each major encounter: with none so far the earliest day is a, 8 to 12;
    // after one it is a + b, 16 to 24. Both are drawn afresh on each try, so on day 10 a first one
    // gets past if a came out as 8, 9 or 10.
    if (dayCount->GetRemainingCount() < a + b * happened) {
        return false;
    }
    // 50 of the 99 possible draws pass.
    if (InclusiveDraw(Rng(), 1, 99) > MAJOR_UP_TO) {
        return false;
    }
    if (milesTraveled->GetRemainingCount() < milesFromSafety->GetRemainingCount() ||
        encountersHappenedToday->GetRemainingCount() != 0 ||
        majorEncountersTransform->ChildCount() == 0) {
        return false;
    }
    encounterToHappen = RandomChildOf(majorEncountersTransform);
    // A pick that cannot happen is not replaced by another; the minor roll gets its turn instead.
    if (!EncounterCouldHappen()) {
        return false;
    }
    EncounterHappens();
    majorEncountersHappened->IncreaseRemainingCountBy(1);
    encountersHappenedToday->IncreaseRemainingCountBy(1);
    return true;
}

int EncounterHandler::GetOddsOfMinorEncounter() const {
    if (energy->IsNotLow()) {
        return 0;
    }
    if (encountersHappenedToday->GetRemainingCount() > 0) {
        return 1;
    }
    return dayCount->GetRemainingCount();
}

void EncounterHandler::MinorEncounterHappens() {
    if (!HasEncountersLeftToHappen()) {
        return;
    }
    // Odds of 0 never pass, since the lowest draw is 1. On day 10, with energy low and nothing yet
    // today, draws 1 to 10 pass; after an encounter today only a 1 does.
    if (InclusiveDraw(Rng(), 1, 99) > GetOddsOfMinorEncounter()) {
        return;
    }
    encounterToHappen = selectRandomEncounter();
    if (EncounterCouldHappen()) {
        EncounterHappens();
    }
}

Encounter* EncounterHandler::selectRandomEncounter() {
    return RandomChildOf(encounterContainer);
}

bool EncounterHandler::EncounterCouldHappen() const {
    return encounterToHappen && encounterToHappen->EncounterCanHappen();
}

void EncounterHandler::EncounterHappens() {
    encounterDescription->SetText(encounterToHappen->GetDescription());
    encounterScreen->SetActive(true);
    encounterToHappen->LoseResources();
    encounterToHappen->ProduceResources();
    encounterToHappen->EncounterHappened();
    encountersHappenedToday->IncreaseRemainingCountBy(1);
}

}  // namespace TarnwickGame
