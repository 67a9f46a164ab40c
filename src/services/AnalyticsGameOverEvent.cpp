/*
 * On the GameOver event, sends one analytics event holding three counters and the scenario name,
 * under a name whose prefix follows the difficulty. The five references are marked required in
 * Reflect and are then used without null checks. Where the context has no analytics service,
 * nothing is sent.
 */
#include "services/AnalyticsGameOverEvent.h"

#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "engine/Context.h"
#include "engine/Engine.h"
#include "services/AnalyticsHandler.h"
#include "services/AnalyticsService.h"
#include "world/ScenarioHandler.h"

namespace TarnwickGame {

void AnalyticsGameOverEvent::Reflect(Engine::TypeInfo<AnalyticsGameOverEvent>& type) {
    using T = AnalyticsGameOverEvent;
    type.Field("milesTraveled", &T::milesTraveled)
        .Required()
        .Field("milesFromSafety", &T::milesFromSafety)
        .Required()
        .Field("daysSurvived", &T::daysSurvived)
        .Required()
        .Field("difficulty", &T::difficulty)
        .Required()
        .Field("scenarioHandler", &T::scenarioHandler)
        .Required()
        .Listens("GameOver", &T::OnGameOver);
}

void AnalyticsGameOverEvent::OnGameOver() {
    // The name is built before the service is looked up, so a level that ByDifficulty does not
    // know throws even when no service is present. On the survivor level it becomes
    // "SURVIVOR_gameover".
    const std::string name =
        AnalyticsHandler::ByDifficulty(difficulty->GetCurrentDifficulty(), "gameover",
                                       "game over with not existing difficulty level");
    if (AnalyticsService* service = Ctx().Service<AnalyticsService>()) {
        service->CustomEvent(name, {{"miles_traveled", milesTraveled->GetRemainingCount()},
                                    {"miles_from_safety", milesFromSafety->GetRemainingCount()},
                                    {"days_survived", daysSurvived->GetRemainingCount()},
                                    {"scenario", scenarioHandler->GetCurrentScenarioName()}});
    }
}

}  // namespace TarnwickGame
