/*
 * Clears the flag on the required VolumeAnimation, either on the LoadingNextScene event or through
 * the named method, so the volume falls over later frames rather than at once.
 */
#include "presentation/VolumeToZero.h"

#include "engine/Engine.h"
#include "presentation/VolumeAnimation.h"

namespace TarnwickGame {

void VolumeToZero::Reflect(Engine::TypeInfo<VolumeToZero>& type) {
    type.Method("FadeVolumeToZero", &VolumeToZero::FadeVolumeToZero)
        .Listens("LoadingNextScene", &VolumeToZero::FadeVolumeToZero);
}

void VolumeToZero::FadeVolumeToZero() {
    if (auto* fade = RequireComponent<VolumeAnimation>("a volume fade (VolumeAnimation)")) {
        fade->SetMaxVolume(false);
    }
}

}  // namespace TarnwickGame
