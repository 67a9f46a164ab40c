#pragma once
// A switch of the settings screen: one stored preference (key -> int) that survives restarts, a
// press that stores the next choice, and a label naming the current one (a switch without a label
// skips writing it). Each switch states its key, texts and the value that stands when nothing is
// stored; the few that act on the device at once (volume, frame rate) override Apply.
#include <string>

#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/Prefs.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

class SettingSwitch : public Engine::Component {
public:
    // How a stored value reads: most switches are off only at 0; a few are on only at 1, so a
    // value the game never wrote falls back to the careful choice.
    enum class OnWhen { NotZero, OnlyOne };

    std::string settingName;
    std::string onText;
    std::string offText;
    Engine::Text* settingText = nullptr;

    // Stores the next choice, shows it and applies it.
    void ToggleSetting();
    bool HasSettingTurnedOn() const { return IsOn(GetSetting()); }
    // The raw stored value, or the value that stands for nothing stored.
    virtual int GetSetting() const;
    void SetSettings(int value) { Write(*this, settingName, value); }

    // The stored preferences as any component reaches them (null in a context without them).
    static Engine::Prefs* Stored(const Engine::Component& c) {
        return c.Ctx().Service<Engine::Prefs>();
    }
    static int Read(const Engine::Component& c, const std::string& key, int missing) {
        Engine::Prefs* prefs = Stored(c);
        return prefs ? prefs->GetInt(key, missing) : missing;
    }
    static void Write(const Engine::Component& c, const std::string& key, int value) {
        if (Engine::Prefs* prefs = Stored(c)) {
            prefs->SetInt(key, value);
        }
    }

protected:
    SettingSwitch(std::string key, std::string on, std::string off, int whenMissing,
                  OnWhen onWhen = OnWhen::NotZero)
        : settingName(std::move(key)),
          onText(std::move(on)),
          offText(std::move(off)),
          whenMissing_(whenMissing),
          onWhen_(onWhen) {}

    // The shared settings and operations under their usual names; a switch whose key is a
    // constant passes no key field, and one whose label or operations carry other names says so.
    struct Names {
        const char* keyField = "settingName";
        const char* labelField = "settingText";
        const char* toggle = "ToggleSetting";
        const char* set = "SetSettings";
    };
    template <class T>
    static void ReflectSwitch(Engine::TypeInfo<T>& type, const Names& names) {
        if (names.keyField) {
            type.Field(names.keyField, &SettingSwitch::settingName);
        }
        type.Field("onText", &SettingSwitch::onText)
            .Field("offText", &SettingSwitch::offText)
            .Field(names.labelField, &SettingSwitch::settingText)
            .Method(names.toggle, &SettingSwitch::ToggleSetting)
            .Method(names.set, &SettingSwitch::SetSettings);
    }
    template <class T>
    static void ReflectSwitch(Engine::TypeInfo<T>& type) {
        ReflectSwitch(type, Names{});
    }

    void Awake() override;
    bool IsOn(int value) const { return onWhen_ == OnWhen::OnlyOne ? value == 1 : value != 0; }
    // The choice a press moves to, and the label of a value.
    virtual int NextValue(int now) const { return IsOn(now) ? 0 : 1; }
    virtual const std::string& LabelOf(int value) const { return IsOn(value) ? onText : offText; }
    // What the choice changes beyond its label, at first activation and after each press.
    virtual void Apply() {}
    // After a press only, once the choice is stored and shown.
    virtual void Toggled() {}
    void ShowChoice();

private:
    int whenMissing_;
    OnWhen onWhen_;
};

}  // namespace TarnwickGame
