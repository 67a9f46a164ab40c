#pragma once
// Shows one of two objects: the first while there is tinder of either kind, the second otherwise,
// following both counters while enabled.
#include "core/CounterWatch.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowContainerDependingOnTinderMaterials : public Engine::Component {
public:
    MultipleRemaining* tinder = nullptr;
    MultipleRemaining* tinderBall = nullptr;
    Engine::SceneObject* showContainerWhenSomethingRemaining = nullptr;
    Engine::SceneObject* showContainerWhenNothingRemaining = nullptr;

    static void Reflect(Engine::TypeInfo<ShowContainerDependingOnTinderMaterials>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    CounterWatch tinderWatch_;
    CounterWatch tinderBallWatch_;
};

}  // namespace TarnwickGame
