/*
 * Answers the arrival event with one random gain for the shelter counter, and ignores the event
 * when that counter is not set.
 */
#include "survival/IncreaseOnArrivalToOldCampsite.h"

#include "engine/Random.h"

namespace TarnwickGame {

void IncreaseOnArrivalToOldCampsite::Reflect(
    Engine::TypeInfo<IncreaseOnArrivalToOldCampsite>& type) {
    type.Field("shelterLevel", &IncreaseOnArrivalToOldCampsite::shelterLevel).Required();
    type.Field("increaseMin", &IncreaseOnArrivalToOldCampsite::increaseMin);
    type.Field("increaseMax", &IncreaseOnArrivalToOldCampsite::increaseMax);
    type.Listens("ArrivedToOldCampsite", &IncreaseOnArrivalToOldCampsite::OnArrivedToOldCampsite);
}

void IncreaseOnArrivalToOldCampsite::OnArrivedToOldCampsite() {
    if (!shelterLevel) {
        return;
    }
    // The upper bound is left out of the draw, so the defaults add 80 to 99, on top of what the
    // shelter still has.
    shelterLevel->IncreaseRemainingCountBy(Rng().Range(increaseMin, increaseMax));
}

}  // namespace TarnwickGame
