#pragma once
// The sound of walking, played as a walk begins.
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class AudioSource;
}

namespace TarnwickGame {

class WalksoundHandler : public Engine::Component {
public:
    std::vector<Engine::SoundRef> walkSounds;

    static void Reflect(Engine::TypeInfo<WalksoundHandler>& type);

    void PlayWalkSound();

protected:
    void Awake() override;

private:
    Engine::AudioSource* source = nullptr;
};

}  // namespace TarnwickGame
