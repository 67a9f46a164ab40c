#pragma once
// Turns vibration the other way when a named event is raised (a toggle elsewhere in the game that
// says so by event rather than by a call).
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class ShowVibrateSettings : public Engine::Component {
public:
    std::string eventName = "ToggledVibrateSettings";

    static void Reflect(Engine::TypeInfo<ShowVibrateSettings>& type);

    void OnToggled();
};

}  // namespace TarnwickGame
