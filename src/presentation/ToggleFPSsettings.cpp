#include "presentation/ToggleFPSsettings.h"

#include "core/SettingSwitch.h"
#include "engine/Engine.h"
#include "engine/ui/Platform.h"

namespace TarnwickGame {

void ToggleFPSsettings::Reflect(Engine::TypeInfo<ToggleFPSsettings>& type) {
    using T = ToggleFPSsettings;
    type.Field("settingName", &T::settingName)
        .Field("onText", &T::onText)
        .Field("offText", &T::offText)
        .Field("settingText", &T::settingText)
        .Method("ToggleSetting", &T::ToggleSetting)
        .Method("UpdateFrameRate", &T::UpdateFrameRate)
        .Method("SetSettings", &T::SetSettings);
}

void ToggleFPSsettings::Awake() {
    ShowChoice();
    UpdateFrameRate();
}

bool ToggleFPSsettings::HasSettingTurnedOn() const {
    // Only 1 is on: a value the game never wrote falls back to saving the battery.
    return SettingSwitch::Read(*this, settingName, 0) == 1;
}

void ToggleFPSsettings::ToggleSetting() {
    SetSettings(HasSettingTurnedOn() ? 0 : 1);
    ShowChoice();
    UpdateFrameRate();
}

void ToggleFPSsettings::SetSettings(int value) {
    SettingSwitch::Write(*this, settingName, value);
}

void ToggleFPSsettings::UpdateFrameRate() {
    if (Engine::Platform* platform = Ctx().Service<Engine::Platform>()) {
        platform->targetFrameRate = HasSettingTurnedOn() ? -1 : CAPPED_FRAME_RATE;
    }
}

void ToggleFPSsettings::ShowChoice() {
    SettingSwitch::Label(settingText, HasSettingTurnedOn() ? onText : offText);
}

}  // namespace TarnwickGame
