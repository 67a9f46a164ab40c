#pragma once
// Shows one of two objects: the first while a counter has something, the second otherwise.
#include "core/CounterWatch.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowContainer : public CounterDisplay {
public:
    MultipleRemaining* remaining = nullptr;
    Engine::SceneObject* showContainerWhenSomethingRemaining = nullptr;
    Engine::SceneObject* showContainerWhenNothingRemaining = nullptr;

    static void Reflect(Engine::TypeInfo<ShowContainer>& type);

private:
    MultipleRemaining* ShownCounter() const override { return remaining; }
    void Show() override;
};

}  // namespace TarnwickGame
