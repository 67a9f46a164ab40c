#pragma once
// The build action until a rain catcher stands, the collect action once one does.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;

class ShowActionIfHasBuiltRaincatcher : public Engine::Component {
public:
    MultipleRemaining* raincatcher = nullptr;
    Engine::SceneObject* buildRaincatcherGO = nullptr;
    Engine::SceneObject* collectRainwaterGO = nullptr;

    static void Reflect(Engine::TypeInfo<ShowActionIfHasBuiltRaincatcher>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
