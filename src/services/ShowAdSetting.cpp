/*
 * Copies the ads setting's text into a label.
 */
#include "services/ShowAdSetting.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "services/ToggleAdvertising.h"

namespace TarnwickGame {

void ShowAdSetting::Reflect(Engine::TypeInfo<ShowAdSetting>& type) {
    type.Field("text", &ShowAdSetting::text)
        .Required()
        .Listens(ToggleAdvertising::TOGGLED_EVENT, &ShowAdSetting::ShowSetting);
}

void ShowAdSetting::Awake() {
    setting_ = RequireComponent<ToggleAdvertising>("the ads setting");
    ShowSetting();
}

void ShowAdSetting::ShowSetting() {
    // The setting is null until Awake has looked it up, so an earlier call leaves the label as it
    // is.
    if (setting_) {
        text->SetText(setting_->GetSettingText());
    }
}

}  // namespace TarnwickGame
