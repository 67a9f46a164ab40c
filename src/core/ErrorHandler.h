#pragma once
// The error screen: on "errorOccurred" it shows its container with the message.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class ErrorHandler : public Engine::Component {
public:
    Engine::SceneObject* errorcontainer = nullptr;
    Engine::Text* errortext = nullptr;

    static void Reflect(Engine::TypeInfo<ErrorHandler>& type);

protected:
    void Awake() override;

private:
    void OnErrorOccurred(const std::string& message);
};

}  // namespace TarnwickGame
