#pragma once
// The box that tells the player an achievement was just earned, with its title, for a few
// seconds; a second one soon after takes the box over and starts its time again.
#include <string>

#include "engine/Component.h"
#include "engine/Routines.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class AchievementPopup : public Engine::Component {
public:
    static constexpr double SHOW_SECONDS = 4;

    Engine::SceneObject* popupGO = nullptr;
    Engine::Text* titleText = nullptr;

    static void Reflect(Engine::TypeInfo<AchievementPopup>& type);

    void Show(const std::string& title);
    void Hide();

protected:
    void OnDisable() override;

private:
    Engine::Routines::Handle hiding_{};
};

}  // namespace TarnwickGame
