#pragma once
// Offers building while nothing of the kind is built: the first object while what building
// needs is at hand, the second otherwise, and neither once a shelter or debris hut stands.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowContainerIfNotBuilt : public Engine::Component {
public:
    MultipleRemaining* remainingMustHave = nullptr;
    MultipleRemaining* hasBuilt = nullptr;
    MultipleRemaining* hasBuiltDebrisHut = nullptr;
    Engine::SceneObject* showContainerWhenSomethingRemaining = nullptr;
    Engine::SceneObject* showContainerWhenNothingRemaining = nullptr;

    static void Reflect(Engine::TypeInfo<ShowContainerIfNotBuilt>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
