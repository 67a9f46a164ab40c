#pragma once
// A setting of two levels kept in the stored preferences (1 on, anything else off), with a text
// for each level and an event raised after each toggle for the label that shows it.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class TwoLevelSetting : public Engine::Component {
public:
    std::string settingLevelZero;
    std::string settingLevelOne;
    int defaultSetting = 1;

    // The stored value, or defaultSetting when nothing is stored.
    int GetSettingValue() const;
    std::string GetSettingText() const {
        return GetSettingValue() == 1 ? settingLevelOne : settingLevelZero;
    }
    void SetSettingsValue(int value);
    bool HasSetting() const;
    // Stores 0 when on, else 1, and announces it.
    void ToggleSetting();
    const std::string& Key() const { return key_; }

protected:
    TwoLevelSetting(std::string key, std::string zero, std::string one, const char* toggledEvent,
                    bool storeDefaultFirst)
        : settingLevelZero(std::move(zero)),
          settingLevelOne(std::move(one)),
          key_(std::move(key)),
          toggledEvent_(toggledEvent),
          storeDefaultFirst_(storeDefaultFirst) {}

    template <class T>
    static void ReflectLevels(Engine::TypeInfo<T>& type, const char* toggledEvent) {
        type.Field("settingLevelZero", &TwoLevelSetting::settingLevelZero)
            .Field("settingLevelOne", &TwoLevelSetting::settingLevelOne)
            .Field("defaultSetting", &TwoLevelSetting::defaultSetting)
            .Method("ToggleSetting", &TwoLevelSetting::ToggleSetting)
            .Method("SetSettingsValue", &TwoLevelSetting::SetSettingsValue)
            .Raises(toggledEvent);
    }

    std::string key_;

private:
    const char* toggledEvent_;
    bool storeDefaultFirst_;
};

}  // namespace TarnwickGame
