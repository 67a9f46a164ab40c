#pragma once
// The number hints switch: the small numbers on the buttons that tell which number key presses
// which are shown while Alt is held, or always for a player who plays by the keys. The window
// follows the choice from the first screen on.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class ToggleNumberHints : public Engine::Component {
public:
    std::string settingName = "settings_number_hints";
    std::string onText = "总是显示";
    std::string offText = "按住 Alt 键时显示";
    Engine::Text* settingText = nullptr;

    static void Reflect(Engine::TypeInfo<ToggleNumberHints>& type);

    void ToggleSetting();
    bool HasSettingTurnedOn() const;
    void UpdateHints();

protected:
    void Awake() override;

private:
    void ShowChoice();
};

}  // namespace TarnwickGame
