#include "presentation/CheckIfPlayingSurvivorDifficulty.h"

#include "core/GameDifficulty.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using W = CheckIfPlayingSurvivorDifficulty;

void CheckIfPlayingSurvivorDifficulty::Reflect(
    Engine::TypeInfo<CheckIfPlayingSurvivorDifficulty>& type) {
    type.Field("difficulty", &W::difficulty)
        .Listens("CompletedScenarioSetup")
        .Raises("PlayingSurvivorDifficulty", Engine::RaiseMode::ListenerOptional);
}

void CheckIfPlayingSurvivorDifficulty::Awake() {
    if (!difficulty) {
        LogMissing("difficulty");
    }
    eventId = Bus().Intern(eventName);
}

void CheckIfPlayingSurvivorDifficulty::OnEnable() {
    Listen("CompletedScenarioSetup", &W::OnCompletedScenarioSetup);
}

void CheckIfPlayingSurvivorDifficulty::OnDisable() {
    StopListening("CompletedScenarioSetup", &W::OnCompletedScenarioSetup);
}

void CheckIfPlayingSurvivorDifficulty::OnCompletedScenarioSetup() {
    if (difficulty && difficulty->IsSurvivorDifficulty()) {
        Bus().Raise(eventId, Engine::RaiseMode::ListenerOptional);
    }
}

}  // namespace TarnwickGame
