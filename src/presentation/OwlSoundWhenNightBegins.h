/*
 * Holds a clip path, which a scene can replace, and the audio source that Awake looks up; while
 * that pointer is null the night event does nothing.
 */
#pragma once
// An owl when night falls.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class AudioSource;
}

namespace TarnwickGame {

class OwlSoundWhenNightBegins : public Engine::Component {
public:
    std::string owlclip = "sound/owl_night.ogg";

    static void Reflect(Engine::TypeInfo<OwlSoundWhenNightBegins>& type);

    void OnNightBegins();

protected:
    void Awake() override;

private:
    Engine::AudioSource* source_ = nullptr;
};

}  // namespace TarnwickGame
