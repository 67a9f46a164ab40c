/*
 * Answers the base class's question of whether to show at a location from the handler's wood flag,
 * and logs each answer with the object's name.
 */
#include "presentation/ShowGetWoodAction.h"

#include "engine/Engine.h"
#include "world/MoveToLocationHandler.h"

namespace TarnwickGame {

void ShowGetWoodAction::Reflect(Engine::TypeInfo<ShowGetWoodAction>& type) {
    type.Inherit<ShowByCurrentLocation>();
}

bool ShowGetWoodAction::ShownAt(const MoveToLocationHandler& location) {
    const bool hasWood = location.GetCurrentLocationHasWood();
    Logger().Info("get wood - hiding/showing '" + go->Name() +
                  "' to: " + (hasWood ? "true" : "false"));
    return hasWood;
}

}  // namespace TarnwickGame
