#pragma once
// The hunt screen's picture of an animal: standing while it lives, lying once it is dead.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class HuntAnimal;

class ShowAnimalLying : public Engine::Component {
public:
    HuntAnimal* animal = nullptr;
    Engine::SceneObject* standingGO = nullptr;
    Engine::SceneObject* lyingGO = nullptr;

    static void Reflect(Engine::TypeInfo<ShowAnimalLying>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
