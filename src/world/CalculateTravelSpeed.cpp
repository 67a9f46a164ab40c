/*
 * Works out a travel speed by adding fixed steps to a default and taking others away, one for each
 * state counter that holds anything; how much it holds makes no difference.
 */
#include "world/CalculateTravelSpeed.h"

#include "engine/SceneObject.h"

#include <algorithm>

#include "core/MultipleRemaining.h"

namespace TarnwickGame {

namespace {

// An unbound counter reads as a state the survivor is not in.
bool Has(const MultipleRemaining* counter) {
    return counter && counter->HasOneOrMoreRemaining();
}

}  // namespace

void CalculateTravelSpeed::Reflect(Engine::TypeInfo<CalculateTravelSpeed>& type) {
    type.Field("energy", &CalculateTravelSpeed::energy);
    type.Field("hikingShoes", &CalculateTravelSpeed::hikingShoes);
    type.Field("stomachPain", &CalculateTravelSpeed::stomachPain);
    type.Field("ribCageWound", &CalculateTravelSpeed::ribCageWound);
    type.Field("legInjury", &CalculateTravelSpeed::legInjury);
    type.Field("defaultTravelSpeed", &CalculateTravelSpeed::defaultTravelSpeed);
}

void CalculateTravelSpeed::Awake() {
    remaining = RequireComponent<MultipleRemaining>("a counter");
}

int CalculateTravelSpeed::GetTravelSpeed() const {
    int speed = defaultTravelSpeed;
    speed += Has(energy) ? 1 : 0;
    speed += Has(hikingShoes) ? 1 : 0;
    speed -= Has(legInjury) ? 3 : 0;
    speed -= Has(stomachPain) ? 1 : 0;
    speed -= Has(ribCageWound) ? 2 : 0;
    // All three injuries without a bonus give 4 - 3 - 1 - 2 = -2, which is raised to 1.
    return std::max(1, speed);
}

}  // namespace TarnwickGame
