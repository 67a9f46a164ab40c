#pragma once
// Rain as particles: the streaks fall while the rain counter is above 0 and the rain particles
// setting is on, and stop (the last ones falling out) when the rain ends or the setting is
// turned off. Without a setting the streaks follow the rain alone.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class ParticleEffect;
}

namespace TarnwickGame {

class MultipleRemaining;
class ToggleRainParticles;

class ShowRainParticles : public Engine::Component {
public:
    static constexpr int STATE_PARTICLES_NOT_INITIALIZED = 0;
    static constexpr int STATE_PARTICLE_SYSTEM_READY = 1;

    MultipleRemaining* remaining = nullptr;
    Engine::ParticleEffect* particles = nullptr;
    ToggleRainParticles* setting = nullptr;
    int state = STATE_PARTICLES_NOT_INITIALIZED;

    static void Reflect(Engine::TypeInfo<ShowRainParticles>& type);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace TarnwickGame
