/*
 * Raises the energy counter once at the start of a rest, by one of two fixed amounts.
 */
#include "survival/IncreaseOnRest.h"

namespace TarnwickGame {

void IncreaseOnRest::Reflect(Engine::TypeInfo<IncreaseOnRest>& type) {
    type.Field("energy", &IncreaseOnRest::energy).Required();
    type.Listens("StartedResting", &IncreaseOnRest::OnStartedResting);
}

void IncreaseOnRest::OnStartedResting() {
    if (!energy) {
        return;
    }
    // Judged before the gain is added, boundary included: a count of 200 gains 340, one of 201
    // gains 240.
    const bool wornOut = energy->GetRemainingCount() <= WORN_OUT_ENERGY;
    energy->IncreaseRemainingCountBy(wornOut ? REST_GAIN_WHEN_WORN_OUT : REST_GAIN);
}

}  // namespace TarnwickGame
