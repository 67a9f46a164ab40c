/*
 * Finds its sibling counter once on Awake, then overwrites it on each Update while both sources
 * are set, so a change made to it elsewhere lasts only until then.
 */
#include "core/SumMultipleRemaining.h"

#include <algorithm>
#include <climits>

#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void SumMultipleRemaining::Reflect(Engine::TypeInfo<SumMultipleRemaining>& type) {
    type.Field("a", &SumMultipleRemaining::a).Required();
    type.Field("b", &SumMultipleRemaining::b).Required();
}

void SumMultipleRemaining::Awake() {
    remaining = RequireComponent<MultipleRemaining>("its own counter (MultipleRemaining)");
}

void SumMultipleRemaining::Update() {
    if (!remaining || !a || !b) {
        return;
    }
    // Widened before adding, as two ints can overflow: 2147483647 + 1 becomes 2147483648 and is
    // then clamped to INT_MAX.
    const long long sum = static_cast<long long>(a->GetRemainingCount()) + b->GetRemainingCount();
    remaining->SetRemainingCountTo(static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

}  // namespace TarnwickGame
