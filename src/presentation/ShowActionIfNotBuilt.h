#pragma once
// Offers a build action when the screen opens and building is possible; it never takes the
// offer back, as building it is what hides it.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowActionIfNotBuilt : public Engine::Component {
public:
    MultipleRemaining* canBuild = nullptr;
    Engine::SceneObject* buildAction = nullptr;

    static void Reflect(Engine::TypeInfo<ShowActionIfNotBuilt>& type);

protected:
    void OnEnable() override;
};

}  // namespace TarnwickGame
