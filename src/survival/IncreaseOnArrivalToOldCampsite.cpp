#include "survival/IncreaseOnArrivalToOldCampsite.h"

#include "engine/Random.h"

namespace TarnwickGame {

void IncreaseOnArrivalToOldCampsite::Reflect(
    Engine::TypeInfo<IncreaseOnArrivalToOldCampsite>& type) {
    type.Field("shelterLevel", &IncreaseOnArrivalToOldCampsite::shelterLevel);
    type.Field("increaseMin", &IncreaseOnArrivalToOldCampsite::increaseMin);
    type.Field("increaseMax", &IncreaseOnArrivalToOldCampsite::increaseMax);
    type.Listens("ArrivedToOldCampsite");
}

void IncreaseOnArrivalToOldCampsite::Awake() {
    if (!shelterLevel) {
        LogMissing("shelterLevel");
    }
}

void IncreaseOnArrivalToOldCampsite::OnEnable() {
    Listen("ArrivedToOldCampsite", &IncreaseOnArrivalToOldCampsite::OnArrivedToOldCampsite);
}

void IncreaseOnArrivalToOldCampsite::OnDisable() {
    StopListening("ArrivedToOldCampsite", &IncreaseOnArrivalToOldCampsite::OnArrivedToOldCampsite);
}

void IncreaseOnArrivalToOldCampsite::OnArrivedToOldCampsite() {
    if (!shelterLevel) {
        return;
    }
    shelterLevel->IncreaseRemainingCountBy(Rng().Range(increaseMin, increaseMax));
}

}  // namespace TarnwickGame
