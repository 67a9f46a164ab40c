#pragma once
// The inventory button: moves the inventory between its hidden and visible places.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class InventoryShowHideHandler : public Engine::Component {
public:
    Engine::SceneObject* hiddenInventory = nullptr;
    Engine::SceneObject* visibleInventory = nullptr;
    Engine::SceneObject* inventory = nullptr;
    bool isVisible = false;

    static void Reflect(Engine::TypeInfo<InventoryShowHideHandler>& type);

    void ToggleInventory();
};

}  // namespace TarnwickGame
