/*
 * Charges body heat when a long rest starts with no ground padding left.
 */
#include "survival/RestingAffectsBodyHeat.h"

namespace TarnwickGame {

void RestingAffectsBodyHeat::Reflect(Engine::TypeInfo<RestingAffectsBodyHeat>& type) {
    type.Inherit<CounterModifier>();
    type.Field("groundPadding", &RestingAffectsBodyHeat::groundPadding).Required();
    type.Listens("StartedResting", &RestingAffectsBodyHeat::OnStartedResting);
}

void RestingAffectsBodyHeat::Awake() {
    CounterModifier::Awake();
}

void RestingAffectsBodyHeat::OnStartedResting() {
    // All or nothing: one unit of padding spares the full loss. An unbound padding counter also
    // means no loss, not bare ground.
    if (remaining && groundPadding && groundPadding->GetRemainingCount() <= 0) {
        remaining->ReduceRemainingCountBy(COLD_GROUND_LOSS);
    }
}

}  // namespace TarnwickGame
