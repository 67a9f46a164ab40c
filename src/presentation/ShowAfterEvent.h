#pragma once
// Shows an object once a named event is raised; hiding it again is left to whoever closes it.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class ShowAfterEvent : public Engine::Component {
public:
    static constexpr const char* PLACEHOLDER_EVENT_NAME = "writeEventNameHere";

    std::string eventName = PLACEHOLDER_EVENT_NAME;
    Engine::SceneObject* objectToShow = nullptr;

    static void Reflect(Engine::TypeInfo<ShowAfterEvent>& type);

protected:
    void Awake() override;

private:
    void OnEvent();
};

}  // namespace TarnwickGame
