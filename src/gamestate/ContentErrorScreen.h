#pragma once
// The screen shown when a scene of the content cannot be loaded: it names the first fault (file,
// line and reason) and how many more there are, so that the player is not left on a screen that
// never changes. The log has every fault. The buttons on the screen are the placing scene's: a
// way back to where the player was, or to try again.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneError.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class ContentErrorScreen : public Engine::Component {
public:
    Engine::SceneObject* container = nullptr;
    Engine::Text* details = nullptr;

    static void Reflect(Engine::TypeInfo<ContentErrorScreen>& type);

    void Show(const std::vector<Engine::SceneError>& errors);
    void Hide();

    // "scenes/mainmenu.jsonc:12\nMenu/Slots: Button.onClick[0].call: ...", and the count of the
    // others when there are more.
    static std::string Describe(const std::vector<Engine::SceneError>& errors);
};

}  // namespace TarnwickGame
