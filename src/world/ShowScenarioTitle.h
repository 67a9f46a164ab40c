#pragma once
// A label that shows the running scenario's name as the designer wrote it, once.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class ScenarioHandler;

class ShowScenarioTitle : public Engine::Component {
public:
    ScenarioHandler* scenarioHandler = nullptr;

    static void Reflect(Engine::TypeInfo<ShowScenarioTitle>& type);

protected:
    void Awake() override;

private:
    Engine::Text* scenarioTitle = nullptr;
};

}  // namespace TarnwickGame
