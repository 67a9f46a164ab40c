/*
 * Starts and stops a particle effect by comparing what is wanted with what is playing on each
 * update. A small state holds this back until the counter and the effect are both set.
 */
#include "presentation/ShowRainParticles.h"

#include <string>

#include "core/MultipleRemaining.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/ParticleEffect.h"
#include "presentation/ToggleRainParticles.h"

namespace TarnwickGame {

void ShowRainParticles::Reflect(Engine::TypeInfo<ShowRainParticles>& type) {
    type.Field("remaining", &ShowRainParticles::remaining);
    type.Field("particles", &ShowRainParticles::particles);
    type.Field("setting", &ShowRainParticles::setting);
}

void ShowRainParticles::Awake() {
    Logger().Info("particle system state: " + std::to_string(state), &Object());
}

void ShowRainParticles::Update() {
    // Once the state is ready, the two pointers are not tested again, so they must stay valid from
    // then on.
    if (state == STATE_PARTICLES_NOT_INITIALIZED) {
        if (!remaining || !particles) {
            return;
        }
        state = STATE_PARTICLE_SYSTEM_READY;
    }
    const bool wanted =
        remaining->GetRemainingCount() > 0 && (!setting || setting->ParticlesWanted());
    // Play and Stop are called only on a mismatch, so a running effect is not restarted on every
    // update.
    if (!wanted && particles->IsPlaying()) {
        particles->Stop();
    } else if (wanted && !particles->IsPlaying()) {
        particles->Play();
    }
}

}  // namespace TarnwickGame
