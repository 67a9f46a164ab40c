#include "world/ArrivedToCreek.h"

#include "engine/SceneObject.h"

#include "core/MultipleRemaining.h"
#include "engine/Random.h"

namespace TarnwickGame {

void ArrivedToCreek::Reflect(Engine::TypeInfo<ArrivedToCreek>& type) {
    type.Field("increaseRemainingBy", &ArrivedToCreek::increaseRemainingBy);
    type.Field("increaseRemainingByMax", &ArrivedToCreek::increaseRemainingByMax);
    type.Listens("ArrivedToCreek", &ArrivedToCreek::OnArrivedToCreek);
}

void ArrivedToCreek::Awake() {
    remaining = RequireComponent<MultipleRemaining>("a counter");
}

void ArrivedToCreek::OnArrivedToCreek() {
    // The upper bound is left out of the draw; equal bounds give that bound.
    const int more = Rng().Range(increaseRemainingBy, increaseRemainingByMax);
    if (remaining) {
        remaining->IncreaseRemainingCountBy(more);
    }
}

}  // namespace TarnwickGame
