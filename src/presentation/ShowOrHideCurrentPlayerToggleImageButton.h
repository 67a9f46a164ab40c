#pragma once
// Shows the button that switches the portrait only for the slot that may change it.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class ShowOrHideCurrentPlayerToggleImageButton : public Engine::Component {
public:
    Engine::SceneObject* togglePlayerPortraitGO = nullptr;

    static void Reflect(Engine::TypeInfo<ShowOrHideCurrentPlayerToggleImageButton>& type);

protected:
    void Awake() override;

private:
    void Refresh();
};

}  // namespace TarnwickGame
