#pragma once
// A catch is heard and told: the trap's snap, and a small notice wherever the player is.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class AudioSource;
}

namespace TarnwickGame {

class SmallNotificationHandler;

class PlayAudioWhenTrapTriggers : public Engine::Component {
public:
    Engine::AudioSource* source = nullptr;
    SmallNotificationHandler* smallNotificationHandler = nullptr;

    static void Reflect(Engine::TypeInfo<PlayAudioWhenTrapTriggers>& type);

private:
    void OnTrapWasTriggered();
};

}  // namespace TarnwickGame
