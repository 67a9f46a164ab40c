#include "presentation/ToggleNumberHints.h"

#include "core/SettingSwitch.h"
#include "engine/Engine.h"
#include "engine/ui/Platform.h"

namespace TarnwickGame {

void ToggleNumberHints::Reflect(Engine::TypeInfo<ToggleNumberHints>& type) {
    using T = ToggleNumberHints;
    type.Field("settingName", &T::settingName)
        .Field("onText", &T::onText)
        .Field("offText", &T::offText)
        .Field("settingText", &T::settingText)
        .Method("ToggleSetting", &T::ToggleSetting)
        .Method("UpdateHints", &T::UpdateHints);
}

void ToggleNumberHints::Awake() {
    ShowChoice();
    UpdateHints();
}

bool ToggleNumberHints::HasSettingTurnedOn() const {
    return SettingSwitch::Read(*this, settingName, 0) == 1;
}

void ToggleNumberHints::ToggleSetting() {
    SettingSwitch::Write(*this, settingName, HasSettingTurnedOn() ? 0 : 1);
    ShowChoice();
    UpdateHints();
}

void ToggleNumberHints::UpdateHints() {
    if (Engine::Platform* platform = Ctx().Service<Engine::Platform>()) {
        platform->alwaysShowNumberHints = HasSettingTurnedOn();
    }
}

void ToggleNumberHints::ShowChoice() {
    SettingSwitch::Label(settingText, HasSettingTurnedOn() ? onText : offText);
}

}  // namespace TarnwickGame
