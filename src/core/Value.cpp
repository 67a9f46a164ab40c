/*
 * Routes the setter and the modifiers through one clamp. Awake does the same with startingValue,
 * which replaces whatever currentValue held before.
 */
#include "core/Value.h"

namespace TarnwickGame {

void Value::Reflect(Engine::TypeInfo<Value>& type) {
    type.Field("startingValue", &Value::startingValue);
    type.Field("currentValue", &Value::currentValue);
    type.Field("minValue", &Value::minValue);
    type.Field("maxValue", &Value::maxValue);
    type.Method("SetCurrentValue", &Value::SetCurrentValue);
    type.Method("ModifyValue", &Value::ModifyValue);
    type.Method("IncreaseValueByOne", &Value::IncreaseValueByOne);
    type.Method("ReduceValueByOne", &Value::ReduceValueByOne);
}

int Value::Clamped(long long value) const {
    if (value < minValue) {
        value = minValue;
    }
    if (value > maxValue) {
        value = maxValue;
    }
    // The cast loses nothing, since the value now lies between two int limits or equals maxValue.
    return static_cast<int>(value);
}

void Value::SetCurrentValue(int value) {
    currentValue = Clamped(value);
}

void Value::ModifyValue(int modifier) {
    // Added as long long so the sum cannot overflow before the clamp: with limits 0 to 100, 95 +
    // 10 gives 105 and is stored as 100.
    currentValue = Clamped(static_cast<long long>(currentValue) + modifier);
}

}  // namespace TarnwickGame
