#pragma once
// What the members of the counter modifier family have in common: each changes the counter on its
// own scene object when one event happens. The counter is looked up once, on first activation; a
// member whose object has no counter logs it and then ignores its event.
#include "core/MultipleRemaining.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class CounterModifier : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<CounterModifier>& type);

protected:
    void Awake() override;

    MultipleRemaining* remaining = nullptr;
};

}  // namespace TarnwickGame
