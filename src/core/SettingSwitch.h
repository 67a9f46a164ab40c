#pragma once
// What the settings switches share: the stored preferences they keep their choice in, and the
// label that names the current choice (a switch without a label skips writing it).
#include <string>

#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/Prefs.h"
#include "engine/ui/Text.h"

namespace TarnwickGame::SettingSwitch {

inline Engine::Prefs* Stored(const Engine::Component& switchComponent) {
    return switchComponent.Ctx().Service<Engine::Prefs>();
}

inline int Read(const Engine::Component& c, const std::string& key, int missing) {
    Engine::Prefs* prefs = Stored(c);
    return prefs ? prefs->GetInt(key, missing) : missing;
}

inline void Write(const Engine::Component& c, const std::string& key, int value) {
    if (Engine::Prefs* prefs = Stored(c)) {
        prefs->SetInt(key, value);
    }
}

inline void Label(Engine::Text* label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace TarnwickGame::SettingSwitch
