#pragma once
// The sound of walking, played as a walk begins: the steps of the current wilderness's ground
// when it has its own, else the clip of the sound source.
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class AudioSource;
}

namespace TarnwickGame {

class ScenarioHandler;

class WalksoundHandler : public Engine::Component {
public:
    std::vector<Engine::SoundRef> walkSounds;
    ScenarioHandler* scenarioHandler = nullptr;

    static void Reflect(Engine::TypeInfo<WalksoundHandler>& type);

    void PlayWalkSound();

protected:
    void Awake() override;

private:
    Engine::AudioSource* source = nullptr;
};

}  // namespace TarnwickGame
