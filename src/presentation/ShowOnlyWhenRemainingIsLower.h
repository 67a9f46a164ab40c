#pragma once
// Shows an object while a counter is below a set value; decided as game time passes and at
// dusk and dawn, which is when the counters it is used with change.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowOnlyWhenRemainingIsLower : public Engine::Component {
public:
    Engine::SceneObject* showGO = nullptr;
    int value = 0;
    MultipleRemaining* remaining = nullptr;

    static void Reflect(Engine::TypeInfo<ShowOnlyWhenRemainingIsLower>& type);

private:
    void OnMinutesPassed(int) { Decide(); }
    void Decide();
};

}  // namespace TarnwickGame
