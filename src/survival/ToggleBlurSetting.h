#pragma once
// The near-death overlay setting, kept in the stored preferences: automatic (the default, which
// the game turns off itself on a slow device), always on, or off; the settings screen's switch
// cycles them in that order.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class ToggleBlurSetting : public Engine::Component {
public:
    static constexpr const char* PREFS_KEY = "settings_neardeath_enabled";
    static constexpr int BLUR_AUTO = 1;
    static constexpr int BLUR_ON = 2;
    static constexpr int BLUR_OFF = 3;

    std::string settingName = PREFS_KEY;
    std::string autoText = "自动（如果游戏运行缓慢，则自动禁用）";
    std::string onText = "开启（建议用于速度更快的设备）";
    std::string offText = "关（如果游戏延迟使用）";
    Engine::Text* settingText = nullptr;

    static void Reflect(Engine::TypeInfo<ToggleBlurSetting>& type);

    void ToggleSetting();
    // The stored value; a first read stores automatic.
    int GetSetting() const;
    void SetSettings(int value);
    bool IsBlurEnabled() const { return GetSetting() != BLUR_OFF; }
    bool IsAutoBlurEnabled() const { return GetSetting() == BLUR_AUTO; }
    // Automatic becomes off for good; on and off stay as they are.
    void SetAutoBlurOff();

protected:
    void Awake() override;

private:
    void ShowChoice();
};

}  // namespace TarnwickGame
