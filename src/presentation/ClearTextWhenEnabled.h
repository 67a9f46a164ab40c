#pragma once
// A label that starts over each time it is shown, so a screen never opens on the last visit's text.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class ClearTextWhenEnabled : public Engine::Component {
public:
    std::string initialText;

    static void Reflect(Engine::TypeInfo<ClearTextWhenEnabled>& type);

protected:
    void Awake() override { ResetText(); }
    void OnEnable() override { ResetText(); }

private:
    void ResetText();

    Engine::Text* textComponent = nullptr;
};

}  // namespace TarnwickGame
