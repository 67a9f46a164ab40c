#pragma once
// Shows the fishing actions where the current location has fish to catch, decided again each
// time a location has been populated; the scene may also call UpdateFishingActionsUI itself.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MoveToLocationHandler;

class ShowFishingActions : public Engine::Component {
public:
    Engine::SceneObject* fishingActionsContainer = nullptr;
    MoveToLocationHandler* locationHandler = nullptr;

    static void Reflect(Engine::TypeInfo<ShowFishingActions>& type);

    void UpdateFishingActionsUI();
};

}  // namespace TarnwickGame
