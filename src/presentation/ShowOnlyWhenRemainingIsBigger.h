#pragma once
// Shows an object while a counter is above a set value.
#include "core/CounterWatch.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowOnlyWhenRemainingIsBigger : public Engine::Component {
public:
    Engine::SceneObject* showGO = nullptr;
    int value = 0;
    MultipleRemaining* remaining = nullptr;

    static void Reflect(Engine::TypeInfo<ShowOnlyWhenRemainingIsBigger>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    CounterWatch watch_;
};

}  // namespace TarnwickGame
