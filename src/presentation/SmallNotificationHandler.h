#pragma once
// A small box that shows a short message in capitals for a few seconds. Messages that follow
// quickly replace the text but keep the first message's hiding time, so a burst of notices never
// keeps the box up for long.
#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Image;
class Text;
class SceneObject;
}  // namespace Engine

namespace TarnwickGame {

class SmallNotificationHandler : public Engine::Component {
public:
    static constexpr double SHOW_SECONDS = 4.5;

    Engine::SceneObject* smallNotificationGO = nullptr;
    Engine::Text* messageText = nullptr;
    Engine::Image* backgroundImage = nullptr;
    bool hidePending = false;
    Engine::Color warningColor{0.75f, 0.2f, 0.15f, 1};
    Engine::Color defaultColor{0.2f, 0.2f, 0.2f, 0.9f};

    static void Reflect(Engine::TypeInfo<SmallNotificationHandler>& type);

    void ShowWarning(const std::string& message);
    void Notify(const std::string& message);
    void ShowMessage(const std::string& message);

    // Upper case of the Latin letters; other scripts are left as they are.
    static std::string ToUpper(std::string text);

protected:
    void OnDisable() override;

private:
    void Tint(const Engine::Color& color);
    void Hide();
};

}  // namespace TarnwickGame
