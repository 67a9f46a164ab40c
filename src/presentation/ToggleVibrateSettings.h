#pragma once
// The vibration switch (on unless turned off), and the buzz itself, at most one per 0.75 seconds
// so that several catches in one frame feel like one.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class ToggleVibrateSettings : public Engine::Component {
public:
    static constexpr const char* PREFS_VIBRATE = "settings_vibrate";
    static constexpr double MIN_SECONDS_BETWEEN = 0.75;

    std::string onText = "开启";
    std::string offText = "关闭";
    Engine::Text* vibrateSettingsText = nullptr;
    float lastTimeVibrated = 0;

    static void Reflect(Engine::TypeInfo<ToggleVibrateSettings>& type);

    void ToggleVibrate();
    bool HasSettingTurnedOn() const;
    void SetVibrateSettings(int value);
    void DoVibrate();
    bool GetVibratedMomentAgo() const;
    void SetVibratedMomentAgo();

protected:
    void Awake() override;

private:
    void ShowChoice();
    bool vibratedOnce_ = false;
};

}  // namespace TarnwickGame
