#pragma once
// Lying down on bare ground costs body heat: a long rest without ground padding takes 100.
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class RestingAffectsBodyHeat : public CounterModifier {
public:
    MultipleRemaining* groundPadding = nullptr;

    static constexpr int COLD_GROUND_LOSS = 100;

    static void Reflect(Engine::TypeInfo<RestingAffectsBodyHeat>& type);

protected:
    void Awake() override;

private:
    void OnStartedResting();
};

}  // namespace TarnwickGame
