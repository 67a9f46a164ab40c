#pragma once
// Shows an object (the mark on a slot's card) while its slot is the current one, so the player
// sees which slot a new game or continue will use.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class ShowIfCurrentSlot : public Engine::Component {
public:
    int slot = 0;
    Engine::SceneObject* target = nullptr;

    static void Reflect(Engine::TypeInfo<ShowIfCurrentSlot>& type);

    void UpdateShown();

protected:
    void Awake() override { UpdateShown(); }
};

}  // namespace TarnwickGame
