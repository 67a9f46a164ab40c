/*
 * Finds the counter on this object at activation, so that derived modifiers can change it from
 * their event handlers.
 */
#include "survival/CounterModifier.h"

namespace TarnwickGame {

void CounterModifier::Reflect(Engine::TypeInfo<CounterModifier>& type) {
    type.Field("remaining", &CounterModifier::remaining);
}

void CounterModifier::Awake() {
    remaining = RequireComponent<MultipleRemaining>("MultipleRemaining");
}

}  // namespace TarnwickGame
