#pragma once
// Shows the night background when night begins.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class NightBeginsHandler : public Engine::Component {
public:
    Engine::SceneObject* showNightBackgroundGO = nullptr;

    static void Reflect(Engine::TypeInfo<NightBeginsHandler>& type);

private:
    void OnNightBegins();
};

}  // namespace TarnwickGame
