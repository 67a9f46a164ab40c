#pragma once
// The crackle of the campfire, louder the more fuel is left, silent once it is out.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class AudioSource;
}

namespace TarnwickGame {

class MultipleRemaining;

class CampfireAudioPlayer : public Engine::Component {
public:
    static constexpr int LOW_FUEL_BELOW = 15;
    static constexpr int FULL_FUEL_FROM = 120;

    static void Reflect(Engine::TypeInfo<CampfireAudioPlayer>& type);

    // The volume for this much fuel left (minutes of burning), 0 when the fire is out.
    static float VolumeFor(int fuel);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::AudioSource* sound = nullptr;
    MultipleRemaining* fuel = nullptr;
};

}  // namespace TarnwickGame
