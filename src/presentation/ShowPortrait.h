#pragma once
// The current player's portrait: the female one for image id 1, else the male one.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class ShowPortrait : public Engine::Component {
public:
    static constexpr int FEMALE_IMAGE_ID = 1;

    Engine::SceneObject* malePortraitGO = nullptr;
    Engine::SceneObject* femalePortraitGO = nullptr;

    static void Reflect(Engine::TypeInfo<ShowPortrait>& type);

protected:
    void Awake() override;

private:
    void Refresh();
};

}  // namespace TarnwickGame
