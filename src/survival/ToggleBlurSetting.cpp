#include "survival/ToggleBlurSetting.h"

#include "engine/Context.h"
#include "engine/Prefs.h"

namespace TarnwickGame {

void ToggleBlurSetting::Reflect(Engine::TypeInfo<ToggleBlurSetting>& type) {
    type.Method("SetAutoBlurOff", &ToggleBlurSetting::SetAutoBlurOff);
}

int ToggleBlurSetting::GetSetting() const {
    const Engine::Prefs* prefs = Ctx().Service<Engine::Prefs>();
    return prefs ? prefs->GetInt(PREFS_KEY, BLUR_AUTO) : BLUR_AUTO;
}

void ToggleBlurSetting::SetAutoBlurOff() {
    Engine::Prefs* prefs = Ctx().Service<Engine::Prefs>();
    if (prefs && GetSetting() == BLUR_AUTO) {
        prefs->SetInt(PREFS_KEY, BLUR_OFF);
    }
}

}  // namespace TarnwickGame
