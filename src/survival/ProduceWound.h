#pragma once
// Which wound an injury produces and how much worse it makes it (a draw that excludes the upper
// bound). Read through design-time bindings; it listens to nothing.
#include "core/MultipleRemaining.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class ProduceWound : public Engine::Component {
public:
    MultipleRemaining* woundToProduce = nullptr;
    int increaseWoundSeverityByMin = 6;
    int increaseWoundSeverityByMax = 12;  // excluded

    static void Reflect(Engine::TypeInfo<ProduceWound>& type);

    MultipleRemaining* GetWoundToProduce() { return woundToProduce; }
    int GetIncreaseSeverityBy();
};

}  // namespace TarnwickGame
