/*
 * Answers by comparing pointers, so the object shows only for the very location set in the scene,
 * not for an equal-looking one.
 */
#include "world/ShowAtLocation.h"

#include "world/MoveToLocationHandler.h"
#include "world/ScenarioLocation.h"

namespace TarnwickGame {

void ShowAtLocation::Reflect(Engine::TypeInfo<ShowAtLocation>& type) {
    type.Inherit<ShowByCurrentLocation>();
    type.Field("location", &ShowAtLocation::location).Required();
}

bool ShowAtLocation::ShownAt(const MoveToLocationHandler& handler) {
    return handler.GetCurrentLocation() == location;
}

}  // namespace TarnwickGame
