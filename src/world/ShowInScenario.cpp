/*
 * Matches the handler's current scenario against the configured one by pointer, each time the base
 * class asks after a location is populated.
 */
#include "world/ShowInScenario.h"

#include "world/MoveToLocationHandler.h"
#include "world/Scenario.h"

namespace TarnwickGame {

void ShowInScenario::Reflect(Engine::TypeInfo<ShowInScenario>& type) {
    type.Inherit<ShowByCurrentLocation>();
    type.Field("scenario", &ShowInScenario::scenario).Required();
}

bool ShowInScenario::ShownAt(const MoveToLocationHandler& handler) {
    return handler.GetCurrentScenario() == scenario;
}

}  // namespace TarnwickGame
