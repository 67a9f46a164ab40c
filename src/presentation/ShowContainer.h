#pragma once
// Shows one of two objects: the first while a counter has something, the second otherwise.
#include "core/CounterWatch.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowContainer : public Engine::Component {
public:
    MultipleRemaining* remaining = nullptr;
    Engine::SceneObject* showContainerWhenSomethingRemaining = nullptr;
    Engine::SceneObject* showContainerWhenNothingRemaining = nullptr;

    static void Reflect(Engine::TypeInfo<ShowContainer>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    CounterWatch watch_;
};

}  // namespace TarnwickGame
