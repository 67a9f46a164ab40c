#pragma once
// Hides the night background when a day begins.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class DayBeginsHandler : public Engine::Component {
public:
    Engine::SceneObject* hideNightBackgroundGO = nullptr;

    static void Reflect(Engine::TypeInfo<DayBeginsHandler>& type);

private:
    void OnDayBegins();
};

}  // namespace TarnwickGame
