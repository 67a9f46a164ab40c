/*
 * Awake interns the event name once and OnEnable raises by that id, so Awake has to run first.
 */
#include "core/BroadcastEvent.h"

namespace TarnwickGame {

void BroadcastEvent::Reflect(Engine::TypeInfo<BroadcastEvent>& type) {
    type.Raises("AchievementHuntedDownWildPiglet");
}

void BroadcastEvent::Awake() {
    achievementEvent = Bus().Intern("AchievementHuntedDownWildPiglet");
}

void BroadcastEvent::OnEnable() {
    Bus().Raise(achievementEvent);
}

}  // namespace TarnwickGame
