#pragma once
// The frame-rate switch: capped at 30 frames a second to spare the battery unless the player
// asks for the platform's full rate; the cap follows it from the first screen on. Only 1 is the
// full rate: a value the game never wrote falls back to saving the battery.
#include "core/SettingSwitch.h"

namespace TarnwickGame {

class ToggleFPSsettings : public SettingSwitch {
public:
    static constexpr int CAPPED_FRAME_RATE = 30;

    ToggleFPSsettings()
        : SettingSwitch("settings_fps_use_default", "每秒60帧", "每秒30帧（节省设备电池）", 0,
                        OnWhen::OnlyOne) {}

    static void Reflect(Engine::TypeInfo<ToggleFPSsettings>& type);

    void UpdateFrameRate();

protected:
    void Apply() override { UpdateFrameRate(); }
};

}  // namespace TarnwickGame
