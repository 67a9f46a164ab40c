#pragma once
// Starts the survival scene from a design-time button binding.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class SceneHandler : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<SceneHandler>& type);

    void LoadRiverScenario();
};

}  // namespace TarnwickGame
