/*
 * Waits for CompletedScenarioSetup and answers it with a second event if the difficulty object
 * reports the survivor level; otherwise it raises nothing.
 */
#include "presentation/CheckIfPlayingSurvivorDifficulty.h"

#include "core/GameDifficulty.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using W = CheckIfPlayingSurvivorDifficulty;

void CheckIfPlayingSurvivorDifficulty::Reflect(
    Engine::TypeInfo<CheckIfPlayingSurvivorDifficulty>& type) {
    type.Field("difficulty", &W::difficulty)
        .Required()
        .Raises("PlayingSurvivorDifficulty", Engine::RaiseMode::ListenerOptional);
    type.Listens("CompletedScenarioSetup", &W::OnCompletedScenarioSetup);
}

void CheckIfPlayingSurvivorDifficulty::Awake() {
    // Interned once here, so the handler raises by id; the name has to match the one declared in
    // Reflect.
    eventId = Bus().Intern(eventName);
}

void CheckIfPlayingSurvivorDifficulty::OnCompletedScenarioSetup() {
    if (difficulty && difficulty->IsSurvivorDifficulty()) {
        Bus().Raise(eventId, Engine::RaiseMode::ListenerOptional);
    }
}

}  // namespace TarnwickGame
