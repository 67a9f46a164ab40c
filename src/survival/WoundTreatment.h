#pragma once
// A wound card: marks the wound untreated while it lasts.
#include "core/MultipleRemaining.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class WoundTreatment : public Engine::Component {
public:
    MultipleRemaining* woundRemaining = nullptr;
    Engine::SceneObject* untreatedGO = nullptr;

    static void Reflect(Engine::TypeInfo<WoundTreatment>& type);

    bool HasWound() const { return woundRemaining && woundRemaining->GetRemainingCount() > 0; }

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace TarnwickGame
