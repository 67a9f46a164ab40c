#pragma once
// The frame-rate switch: capped at 30 frames a second to spare the battery unless the player
// asks for the platform's full rate; the cap follows it from the first screen on.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class ToggleFPSsettings : public Engine::Component {
public:
    static constexpr int CAPPED_FRAME_RATE = 30;

    std::string settingName = "settings_fps_use_default";
    std::string onText = "每秒60帧";
    std::string offText = "每秒30帧（节省设备电池）";
    Engine::Text* settingText = nullptr;

    static void Reflect(Engine::TypeInfo<ToggleFPSsettings>& type);

    void ToggleSetting();
    bool HasSettingTurnedOn() const;
    void UpdateFrameRate();
    void SetSettings(int value);

protected:
    void Awake() override;

private:
    void ShowChoice();
};

}  // namespace TarnwickGame
