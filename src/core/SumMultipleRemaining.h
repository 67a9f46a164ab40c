#pragma once
// Keeps the counter on its own scene object equal to the sum of two other counters, every frame
// (capped at its own maximum, and with its container move, like any restored count).
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class SumMultipleRemaining : public Engine::Component {
public:
    MultipleRemaining* a = nullptr;
    MultipleRemaining* b = nullptr;

    static void Reflect(Engine::TypeInfo<SumMultipleRemaining>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    MultipleRemaining* remaining = nullptr;
};

}  // namespace TarnwickGame
