#pragma once
// A sound of a cut scene that plays on its own source for a while and is then cut off (the car's
// wipers under the opening's dialogue).
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class AudioSource;
}

namespace TarnwickGame {

class CutSceneAudio : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<CutSceneAudio>& type) {
        type.Method("Play", &CutSceneAudio::Play);
    }

    void Play(float stopAudioAfterSeconds);

private:
    Engine::AudioSource* source = nullptr;
};

}  // namespace TarnwickGame
