#pragma once
// The injuries bar: filled by the injuries count, a hundred filling it.
#include "core/MultipleRemaining.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Image.h"

namespace TarnwickGame {

class FillWounds : public Engine::Component {
public:
    static constexpr float FULL_AT = 100;

    Engine::Image* injuriesFill = nullptr;
    MultipleRemaining* survivorInjuries = nullptr;

    static void Reflect(Engine::TypeInfo<FillWounds>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
