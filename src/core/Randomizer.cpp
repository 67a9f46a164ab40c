/*
 * Seeds the shared generator on Awake, a fixed seed taking precedence over the clock.
 */
#include "core/Randomizer.h"

#include "engine/Context.h"
#include "engine/Random.h"

namespace TarnwickGame {

void Randomizer::Awake() {
    Rng().Seed(Ctx().HasFixedSeed() ? Ctx().FixedSeed() : Engine::Random::SeedFromLocalClock());
}

}  // namespace TarnwickGame
