#pragma once
// Shows an object while a counter is above a set value.
#include "core/CounterWatch.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowOnlyWhenRemainingIsBigger : public CounterDisplay {
public:
    Engine::SceneObject* showGO = nullptr;
    int value = 0;
    MultipleRemaining* remaining = nullptr;

    static void Reflect(Engine::TypeInfo<ShowOnlyWhenRemainingIsBigger>& type);

private:
    MultipleRemaining* ShownCounter() const override { return remaining; }
    void Show() override;
};

}  // namespace TarnwickGame
