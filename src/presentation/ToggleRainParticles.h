#pragma once
// The rain particles switch: falling streaks over the location's picture while it rains, on
// unless the player turns them off to spare the battery (without them the rain still shows as
// its still layer). The choice is kept at first activation and after each press, so the rain
// asks nothing of the stored preferences frame by frame.
#include "core/SettingSwitch.h"

namespace TarnwickGame {

class ToggleRainParticles : public SettingSwitch {
public:
    ToggleRainParticles()
        : SettingSwitch("settings_rain_particles", "开启", "关闭（节省设备电池）", 1) {}

    static void Reflect(Engine::TypeInfo<ToggleRainParticles>& type);

    bool ParticlesWanted() const { return wanted_; }

protected:
    void Apply() override { wanted_ = HasSettingTurnedOn(); }

private:
    bool wanted_ = true;
};

}  // namespace TarnwickGame
