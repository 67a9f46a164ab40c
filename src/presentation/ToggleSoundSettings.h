#pragma once
// The sound switch: on unless the player turned it off; the master volume follows it from the
// first screen on.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class ToggleSoundSettings : public Engine::Component {
public:
    std::string settingName = "settings_sound_use_default";
    std::string onText = "开启（最推荐）";
    std::string offText = "关闭";
    Engine::Text* settingText = nullptr;

    static void Reflect(Engine::TypeInfo<ToggleSoundSettings>& type);

    void ToggleSetting();
    bool HasSettingTurnedOn() const;
    void UpdateMasterVolume();
    void SetSettings(int value);

protected:
    void Awake() override;

private:
    void ShowChoice();
};

}  // namespace TarnwickGame
