#pragma once
// A plain clamped value (a bar's figure): every change keeps it within minValue..maxValue.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class Value : public Engine::Component {
public:
    int startingValue = 0;
    int currentValue = 0;
    int minValue = 0;
    int maxValue = 100;

    static void Reflect(Engine::TypeInfo<Value>& type);

    int GetCurrentValue() const { return currentValue; }
    void SetCurrentValue(int value);
    void ModifyValue(int modifier);
    void IncreaseValueByOne() { ModifyValue(1); }
    void ReduceValueByOne() { ModifyValue(-1); }

protected:
    void Awake() override { SetCurrentValue(startingValue); }

private:
    // Raised to the minimum first, then lowered to the maximum: if the two cross, the maximum wins.
    int Clamped(long long value) const;
};

}  // namespace TarnwickGame
