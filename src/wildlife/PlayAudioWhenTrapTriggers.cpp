/*
 * Answers the TrapWasTriggered event with a sound and a short notice.
 */
#include "wildlife/PlayAudioWhenTrapTriggers.h"

#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "presentation/SmallNotificationHandler.h"

namespace TarnwickGame {

void PlayAudioWhenTrapTriggers::Reflect(Engine::TypeInfo<PlayAudioWhenTrapTriggers>& type) {
    type.Field("source", &PlayAudioWhenTrapTriggers::source)
        .Field("smallNotificationHandler", &PlayAudioWhenTrapTriggers::smallNotificationHandler)
        .Required()
        .Listens("TrapWasTriggered", &PlayAudioWhenTrapTriggers::OnTrapWasTriggered);
}

void PlayAudioWhenTrapTriggers::OnTrapWasTriggered() {
    // The source is not marked Required: without one the notice still appears. The notification
    // handler is Required and is used without a check.
    if (source) {
        source->Play();
    }
    smallNotificationHandler->Notify("陷阱已触发");
}

}  // namespace TarnwickGame
