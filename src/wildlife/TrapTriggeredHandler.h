#pragma once
// A catch buzzes the phone, if the player left vibration on.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class ToggleVibrateSettings;

class TrapTriggeredHandler : public Engine::Component {
public:
    ToggleVibrateSettings* vibrateHandler = nullptr;

    static void Reflect(Engine::TypeInfo<TrapTriggeredHandler>& type);

private:
    void OnTrapWasTriggered();
};

}  // namespace TarnwickGame
