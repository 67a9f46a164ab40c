/*
 * Turns survival events into changes of a single energy counter. Awake fetches that counter, and
 * the handlers for time, food and work need nothing else; both rests also read shelterLevel and do
 * nothing unless the two are present. Passing time is charged in two ways, long steps by their
 * length and short ones by a tally kept in skipper.
 */
#include "survival/EnergyModifier.h"

#include "engine/Log.h"

namespace TarnwickGame {

void EnergyModifier::Reflect(Engine::TypeInfo<EnergyModifier>& type) {
    type.Field("energy", &EnergyModifier::energy);
    type.Field("shelterLevel", &EnergyModifier::shelterLevel);
    type.Field("skipper", &EnergyModifier::skipper);
    type.Method("Rest", &EnergyModifier::Rest);
    type.Method("RestBriefly", &EnergyModifier::RestBriefly);
    type.Listens("GameTimeMinutesPassed", &EnergyModifier::OnMinutesPassed);
    type.Listens("AteSomething", &EnergyModifier::OnAteSomething);
    type.Listens("AteSpoiledFood", &EnergyModifier::OnAteSpoiledFood);
    type.Listens("DidModerateWork", &EnergyModifier::OnDidModerateWork);
}

void EnergyModifier::Awake() {
    energy = RequireComponent<MultipleRemaining>("MultipleRemaining");
    if (!shelterLevel) {
        Logger().Error("shelterLevel is null", &Object());
    }
}

void EnergyModifier::Rest() {
    if (IsSet()) {
        energy->IncreaseRemainingCountBy(shelterLevel->IsHigh() ? REST_GAIN_GREAT_SHELTER : 0);
    }
}

void EnergyModifier::RestBriefly() {
    if (IsSet()) {
        energy->IncreaseRemainingCountBy(shelterLevel->IsHigh() ? SHORT_REST_GAIN_GREAT_SHELTER
                                                                : 0);
    }
}

void EnergyModifier::OnMinutesPassed(int minutes) {
    if (!energy) {
        return;
    }
    // Whole division drops the remainder: a step of 5 minutes costs 1 point and one of 60 costs
    // 20. Long steps leave skipper as it was, so short steps already tallied still count.
    if (minutes >= MINUTES_PER_POINT) {
        energy->ReduceRemainingCountBy(minutes / MINUTES_PER_POINT);
        return;
    }
    // A step of one or two minutes counts as one tick either way.
    ++skipper;
    // Three short steps bring skipper to 3, cost one point and start the tally again at 0.
    if (skipper >= MINUTES_PER_POINT) {
        skipper = 0;
        energy->ReduceRemainingCountBy(1);
    }
}

void EnergyModifier::OnAteSomething(int receiveCalories) {
    if (energy) {
        energy->IncreaseRemainingCountBy(receiveCalories);
    }
}

void EnergyModifier::OnAteSpoiledFood() {
    if (energy) {
        // The threshold itself belongs to the well-fed side: 101 drops to 100, while 100 drops to
        // 0.
        energy->SetRemainingCountTo(
            energy->GetRemainingCount() >= SPOILED_FOOD_KEEPS_FROM ? SPOILED_FOOD_LEAVES : 0);
    }
}

void EnergyModifier::OnDidModerateWork() {
    if (energy) {
        energy->ReduceRemainingCountBy(MODERATE_WORK_COST);
    }
}

}  // namespace TarnwickGame
