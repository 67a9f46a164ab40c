#pragma once
// The near-death overlay setting, kept in the stored preferences: automatic (the default, which
// the game may turn off on a slow phone), always on, or off.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class ToggleBlurSetting : public Engine::Component {
public:
    static constexpr const char* PREFS_KEY = "settings_neardeath_enabled";
    static constexpr int BLUR_AUTO = 1;
    static constexpr int BLUR_ON = 2;
    static constexpr int BLUR_OFF = 3;

    static void Reflect(Engine::TypeInfo<ToggleBlurSetting>& type);

    int GetSetting() const;
    bool IsBlurEnabled() const { return GetSetting() != BLUR_OFF; }
    bool IsAutoBlurEnabled() const { return GetSetting() == BLUR_AUTO; }
    // Automatic becomes off for good; on and off stay as they are.
    void SetAutoBlurOff();
};

}  // namespace TarnwickGame
