/*
 * Every call draws afresh and remembers nothing, so two calls for one item can differ; a caller
 * needing one lasting answer must keep the result.
 */
#include "survival/Parasites.h"

#include "engine/Random.h"

namespace TarnwickGame {

void Parasites::Reflect(Engine::TypeInfo<Parasites>& type) {
    type.Field("oddsOfContainingParasites", &Parasites::oddsOfContainingParasites);
    type.Method("RollContainsParasites", &Parasites::RollContainsParasites);
}

bool Parasites::RollContainsParasites() {
    return Rng().Range(0, 100) <= oddsOfContainingParasites;
}

}  // namespace TarnwickGame
