#include "survival/SnakeBiteModifier.h"

#include "engine/Random.h"

namespace TarnwickGame {

void SnakeBiteModifier::Reflect(Engine::TypeInfo<SnakeBiteModifier>& type) {
    type.Field("snakebite", &SnakeBiteModifier::snakebite).Required();
    type.Field("snakebiteDeathGO", &SnakeBiteModifier::snakebiteDeathGO).Required();
    type.Field("oddsOfHealingSnakebite", &SnakeBiteModifier::oddsOfHealingSnakebite);
    type.Field("gameover", &SnakeBiteModifier::gameover);
    type.Listens("HourPassed", &SnakeBiteModifier::OnHourPassed);
    type.Listens("StartedRestingBriefly", &SnakeBiteModifier::OnRest);
    type.Listens("StartedResting", &SnakeBiteModifier::OnRest);
    type.Raises("eventDeathByVenom");
}

void SnakeBiteModifier::Awake() {
    deathByVenomId = Bus().Intern("eventDeathByVenom");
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
