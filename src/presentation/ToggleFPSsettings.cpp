/*
 * Turns the frame-rate switch into the platform's target: -1 when on, CAPPED_FRAME_RATE when off.
 * Without a platform service the call changes nothing.
 */
#include "presentation/ToggleFPSsettings.h"

#include "engine/Engine.h"
#include "engine/ui/Platform.h"

namespace TarnwickGame {

void ToggleFPSsettings::Reflect(Engine::TypeInfo<ToggleFPSsettings>& type) {
    ReflectSwitch(type);
    type.Method("UpdateFrameRate", &ToggleFPSsettings::UpdateFrameRate);
}

void ToggleFPSsettings::UpdateFrameRate() {
    if (Engine::Platform* platform = Ctx().Service<Engine::Platform>()) {
        platform->targetFrameRate = HasSettingTurnedOn() ? -1 : CAPPED_FRAME_RATE;
    }
}

}  // namespace TarnwickGame
