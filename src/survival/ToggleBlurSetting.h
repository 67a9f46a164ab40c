#pragma once
// The near-death overlay setting, kept in the stored preferences: automatic (the default, which
// the game turns off itself on a slow device), always on, or off; the settings screen's switch
// cycles them in that order.
#include <cstdint>
#include <string>

#include "core/KeptService.h"
#include "core/SettingSwitch.h"

namespace Engine {
class Prefs;
}

namespace TarnwickGame {

class ToggleBlurSetting : public SettingSwitch {
public:
    static constexpr const char* PREFS_KEY = "settings_neardeath_enabled";
    static constexpr int BLUR_AUTO = 1;
    static constexpr int BLUR_ON = 2;
    static constexpr int BLUR_OFF = 3;

    std::string autoText = "自动（如果游戏运行缓慢，则自动禁用）";

    ToggleBlurSetting()
        : SettingSwitch(PREFS_KEY, "开启（建议用于速度更快的设备）", "关（如果游戏延迟使用）",
                        BLUR_AUTO) {}

    static void Reflect(Engine::TypeInfo<ToggleBlurSetting>& type);

    // The stored value; a first read stores automatic.
    int GetSetting() const override;
    bool IsBlurEnabled() const { return GetSetting() != BLUR_OFF; }
    bool IsAutoBlurEnabled() const { return GetSetting() == BLUR_AUTO; }
    // Automatic becomes off for good; on and off stay as they are.
    void SetAutoBlurOff();

private:
    // The near-death overlay asks every frame; the stored value is read again only after the
    // preferences changed.
    mutable const Engine::Prefs* readFrom_ = nullptr;
    mutable std::uint64_t readAt_ = 0;
    mutable int read_ = 0;
    KeptService<Engine::Prefs> prefs_;

protected:
    int NextValue(int now) const override {
        return now == BLUR_AUTO ? BLUR_ON : now == BLUR_ON ? BLUR_OFF : BLUR_AUTO;
    }
    const std::string& LabelOf(int value) const override {
        return value == BLUR_AUTO ? autoText : value == BLUR_ON ? onText : offText;
    }
};

}  // namespace TarnwickGame
