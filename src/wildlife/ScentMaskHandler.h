#pragma once
// The scent mask: while the survivor carries one, a healthy animal notices the approach less often.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class ScentMaskHandler : public Engine::Component {
public:
    static constexpr int SCENT_MASK_MODIFIER = 20;

    MultipleRemaining* scentMaskItem = nullptr;

    static void Reflect(Engine::TypeInfo<ScentMaskHandler>& type);

    bool GetHasScentMask() const;
    int GetScentMaskModifier() const;
};

}  // namespace TarnwickGame
