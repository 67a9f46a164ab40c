#pragma once
// The number hints switch: the small numbers on the buttons that tell which number key presses
// which are shown while Alt is held, or always for a player who plays by the keys. The window
// follows the choice from the first screen on.
#include "core/SettingSwitch.h"

namespace TarnwickGame {

class ToggleNumberHints : public SettingSwitch {
public:
    ToggleNumberHints()
        : SettingSwitch("settings_number_hints", "总是显示", "按住 Alt 键时显示", 0,
                        OnWhen::OnlyOne) {}

    static void Reflect(Engine::TypeInfo<ToggleNumberHints>& type);

    void UpdateHints();

protected:
    void Apply() override { UpdateHints(); }
};

}  // namespace TarnwickGame
