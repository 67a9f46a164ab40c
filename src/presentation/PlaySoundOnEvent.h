#pragma once
// Plays the sound source of its own object each time a named event is raised: a button's click,
// a notification, the cue of a cut scene.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class AudioSource;
}

namespace TarnwickGame {

class PlaySoundOnEvent : public Engine::Component {
public:
    std::string eventName;

    static void Reflect(Engine::TypeInfo<PlaySoundOnEvent>& type);

protected:
    void Awake() override;

private:
    void OnEvent();

    Engine::AudioSource* source_ = nullptr;
};

}  // namespace TarnwickGame
