#pragma once
// A path card: the destination's name, description and weakness by day; nothing to see by night.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class ScenarioLocation;

class FillLocationPathInfo : public Engine::Component {
public:
    Engine::Text* title = nullptr;
    Engine::Text* description = nullptr;
    Engine::Text* bonuses = nullptr;

    static void Reflect(Engine::TypeInfo<FillLocationPathInfo>& type);

    void FillUI(const ScenarioLocation& location);
    void FillUIWithNightTimeInfo();
};

}  // namespace TarnwickGame
