#pragma once
// The trap screen's choice: a no-bait notice without bait; with bait, placing while a trap is
// held and the other object while none is.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowTrapPlacing : public Engine::Component {
public:
    MultipleRemaining* trapRemaining = nullptr;
    MultipleRemaining* baitRemaining = nullptr;
    Engine::SceneObject* showWhenSomethingRemaining = nullptr;
    Engine::SceneObject* showWhenNothingRemaining = nullptr;
    Engine::SceneObject* showNoBaitsRemaining = nullptr;

    static void Reflect(Engine::TypeInfo<ShowTrapPlacing>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
