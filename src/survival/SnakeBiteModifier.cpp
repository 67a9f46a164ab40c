#include "survival/SnakeBiteModifier.h"

#include "engine/Random.h"

namespace TarnwickGame {

void SnakeBiteModifier::Reflect(Engine::TypeInfo<SnakeBiteModifier>& type) {
    type.Field("snakebite", &SnakeBiteModifier::snakebite);
    type.Field("snakebiteDeathGO", &SnakeBiteModifier::snakebiteDeathGO);
    type.Field("oddsOfHealingSnakebite", &SnakeBiteModifier::oddsOfHealingSnakebite);
    type.Field("gameover", &SnakeBiteModifier::gameover);
    type.Listens("HourPassed");
    type.Listens("StartedRestingBriefly");
    type.Listens("StartedResting");
    type.Raises("eventDeathByVenom");
}

void SnakeBiteModifier::Awake() {
    deathByVenomId = Bus().Intern("eventDeathByVenom");
    if (!snakebite) {
        LogMissing("snakebite");
    }
    if (!snakebiteDeathGO) {
        LogMissing("snakebiteDeathGO");
    }
}

void SnakeBiteModifier::OnEnable() {
    Listen("HourPassed", &SnakeBiteModifier::OnHourPassed);
    Listen("StartedRestingBriefly", &SnakeBiteModifier::OnRest);
    Listen("StartedResting", &SnakeBiteModifier::OnRest);
}

void SnakeBiteModifier::OnDisable() {
    StopListening("HourPassed", &SnakeBiteModifier::OnHourPassed);
    StopListening("StartedRestingBriefly", &SnakeBiteModifier::OnRest);
    StopListening("StartedResting", &SnakeBiteModifier::OnRest);
}

void SnakeBiteModifier::OnHourPassed() {
    if (snakebite && snakebite->GetRemainingCount() != 0) {
        snakebite->IncreaseRemainingCountBy(1);
    }
}

// Only a survivor with venom rolls, so a rest without it leaves the random sequence untouched.
void SnakeBiteModifier::OnRest() {
    if (!snakebite || snakebite->GetRemainingCount() == 0) {
        return;
    }
    if (Rng().Range(1, 100) < oddsOfHealingSnakebite) {
        snakebite->ReduceRemainingCountBy(CURED_BY_REST);
    }
}

void SnakeBiteModifier::Update() {
    if (gameover || !snakebite || snakebite->GetRemainingCount() < DEADLY_VENOM) {
        return;
    }
    // Set first: a raise that fails must not be retried every frame.
    gameover = true;
    if (snakebiteDeathGO) {
        snakebiteDeathGO->SetActive(true);
    }
    Bus().Raise(deathByVenomId);
}

}  // namespace TarnwickGame
