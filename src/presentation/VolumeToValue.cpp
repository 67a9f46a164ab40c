/*
 * Sets the flag on the required VolumeAnimation, which then raises the volume over its own
 * updates; calling it again while the flag is set changes nothing.
 */
#include "presentation/VolumeToValue.h"

#include "engine/Engine.h"
#include "presentation/VolumeAnimation.h"

namespace TarnwickGame {

void VolumeToValue::Reflect(Engine::TypeInfo<VolumeToValue>& type) {
    type.Method("FadeToMaxVolume", &VolumeToValue::FadeToMaxVolume);
}

void VolumeToValue::FadeToMaxVolume() {
    if (auto* fade = RequireComponent<VolumeAnimation>("a volume fade (VolumeAnimation)")) {
        fade->SetMaxVolume(true);
    }
}

}  // namespace TarnwickGame
