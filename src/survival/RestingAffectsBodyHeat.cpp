#include "survival/RestingAffectsBodyHeat.h"

namespace TarnwickGame {

void RestingAffectsBodyHeat::Reflect(Engine::TypeInfo<RestingAffectsBodyHeat>& type) {
    type.Inherit<CounterModifier>();
    type.Field("groundPadding", &RestingAffectsBodyHeat::groundPadding);
    type.Listens("StartedResting");
}

void RestingAffectsBodyHeat::Awake() {
    CounterModifier::Awake();
    if (!groundPadding) {
        LogMissing("groundPadding");
    }
}

void RestingAffectsBodyHeat::OnEnable() {
    Listen("StartedResting", &RestingAffectsBodyHeat::OnStartedResting);
}

void RestingAffectsBodyHeat::OnDisable() {
    StopListening("StartedResting", &RestingAffectsBodyHeat::OnStartedResting);
}

void RestingAffectsBodyHeat::OnStartedResting() {
    if (remaining && groundPadding && groundPadding->GetRemainingCount() <= 0) {
        remaining->ReduceRemainingCountBy(COLD_GROUND_LOSS);
    }
}

}  // namespace TarnwickGame
