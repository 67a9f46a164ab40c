/*
 * Answers what the blur setting is through a small cache, and switches automatic mode off on
 * request. The cached value holds while the preferences object and its revision both stay the
 * same; without preferences the base class answers and nothing is cached.
 */
#include "survival/ToggleBlurSetting.h"

#include "engine/Engine.h"
#include "engine/Prefs.h"

namespace TarnwickGame {

void ToggleBlurSetting::Reflect(Engine::TypeInfo<ToggleBlurSetting>& type) {
    ReflectSwitch(type);
    type.Field("autoText", &ToggleBlurSetting::autoText)
        .Method("SetAutoBlurOff", &ToggleBlurSetting::SetAutoBlurOff);
}

int ToggleBlurSetting::GetSetting() const {
    Engine::Prefs* prefs = prefs_.Of(Ctx());
    if (!prefs) {
        return SettingSwitch::GetSetting();
    }
    // The object is compared as well, because another preferences object could happen to have the
    // same revision number.
    if (prefs == readFrom_ && prefs->Revision() == readAt_) {
        return read_;
    }
    if (!prefs->HasKey(settingName)) {
        prefs->SetInt(settingName, BLUR_AUTO);
    }
    read_ = SettingSwitch::GetSetting();
    readFrom_ = prefs;
    // Taken after the possible SetInt above, so that write does not make the value just read look
    // outdated.
    readAt_ = prefs->Revision();
    return read_;
}

void ToggleBlurSetting::SetAutoBlurOff() {
    if (IsAutoBlurEnabled()) {
        SetSettings(BLUR_OFF);
        ShowChoice();
    }
}

}  // namespace TarnwickGame
