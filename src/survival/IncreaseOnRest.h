#pragma once
// Gives energy back when a long rest begins, more to a survivor who is worn out.
#include "core/MultipleRemaining.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class IncreaseOnRest : public Engine::Component {
public:
    MultipleRemaining* energy = nullptr;

    static constexpr int WORN_OUT_ENERGY = 200;
    static constexpr int REST_GAIN_WHEN_WORN_OUT = 340;
    static constexpr int REST_GAIN = 240;

    static void Reflect(Engine::TypeInfo<IncreaseOnRest>& type);

private:
    void OnStartedResting();
};

}  // namespace TarnwickGame
