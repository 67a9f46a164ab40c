/*
 * Keeps a label equal to the leaderboards setting's text; the first activation, the toggle event
 * and the frame update all go through ShowSetting.
 */
#include "services/ShowGooglePlaySetting.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "services/ToggleGooglePlaySetting.h"

namespace TarnwickGame {

void ShowGooglePlaySetting::Reflect(Engine::TypeInfo<ShowGooglePlaySetting>& type) {
    type.Field("text", &ShowGooglePlaySetting::text)
        .Required()
        .Listens(ToggleGooglePlaySetting::TOGGLED_EVENT, &ShowGooglePlaySetting::ShowSetting);
}

void ShowGooglePlaySetting::Awake() {
    setting_ = RequireComponent<ToggleGooglePlaySetting>("the leaderboards setting");
    ShowSetting();
}

void ShowGooglePlaySetting::ShowSetting() {
    // This runs every frame, so a setting that was not found is passed over quietly.
    if (setting_) {
        text->SetText(setting_->GetSettingText());
    }
}

}  // namespace TarnwickGame
