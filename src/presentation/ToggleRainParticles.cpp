/*
 * Registers the rain switch through the shared ReflectSwitch, adding nothing.
 */
#include "presentation/ToggleRainParticles.h"

namespace TarnwickGame {

void ToggleRainParticles::Reflect(Engine::TypeInfo<ToggleRainParticles>& type) {
    ReflectSwitch(type);
}

}  // namespace TarnwickGame
