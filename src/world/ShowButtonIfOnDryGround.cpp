/*
 * Supplies only the condition; the object, the location handler and the event that triggers the
 * check come from the base class.
 */
#include "world/ShowButtonIfOnDryGround.h"

#include "world/MoveToLocationHandler.h"

namespace TarnwickGame {

void ShowButtonIfOnDryGround::Reflect(Engine::TypeInfo<ShowButtonIfOnDryGround>& type) {
    type.Inherit<ShowByCurrentLocation>();
}

bool ShowButtonIfOnDryGround::ShownAt(const MoveToLocationHandler& location) {
    return location.GetCurrentLocationHasDryGround();
}

}  // namespace TarnwickGame
