/*
 * On each DayBegins event, asks the move handler for the current location and, if its morning flag
 * is set, adds a random catch-up to the inherited counter. A missing handler or location throws,
 * while a missing counter is passed over.
 */
#include "wildlife/MoreFishAppears.h"

#include "engine/Error.h"
#include "engine/Random.h"
#include "world/MoveToLocationHandler.h"
#include "world/ScenarioLocation.h"

namespace TarnwickGame {

void MoreFishAppears::Reflect(Engine::TypeInfo<MoreFishAppears>& type) {
    type.Inherit<CounterModifier>();
    type.Field("locationHandler", &MoreFishAppears::locationHandler);
    type.Listens("DayBegins", &MoreFishAppears::OnDayBegins);
}

void MoreFishAppears::OnDayBegins() {
    if (!locationHandler) {
        throw Engine::Error("location handler is null when more fish should appear");
    }
    const ScenarioLocation* location = locationHandler->GetCurrentLocation();
    if (!location) {
        throw Engine::Error(
            "location handler CURRENT LOCATION is null when more fish should appear");
    }
    // Range leaves out its upper bound, so the + 1 makes the draw 0, 1 or 2.
    if (location->moreFishAppearsOnMorning && remaining) {
        remaining->IncreaseRemainingCountBy(Rng().Range(0, MOST_NEW_FISH + 1));
    }
}

}  // namespace TarnwickGame
