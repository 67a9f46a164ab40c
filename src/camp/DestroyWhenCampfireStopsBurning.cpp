/*
 * Reacts to the campfire going out by emptying the counter on this object and moving the object
 * under the pool. Awake looks the counter up once, and the event handler relies on it.
 */
#include "camp/DestroyWhenCampfireStopsBurning.h"

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"

namespace TarnwickGame {

void DestroyWhenCampfireStopsBurning::Reflect(
    Engine::TypeInfo<DestroyWhenCampfireStopsBurning>& type) {
    using D = DestroyWhenCampfireStopsBurning;
    type.Field("firecraftParent", &D::firecraftParent)
        .Field("objectPool", &D::objectPool)
        .Required();
    type.Listens("CampfireStoppedBurning", &D::OnCampfireStoppedBurning);
}

void DestroyWhenCampfireStopsBurning::Awake() {
    item = RequireComponent<MultipleRemaining>("MultipleRemaining");
}

void DestroyWhenCampfireStopsBurning::OnCampfireStoppedBurning() {
    if (item) {
        // Set straight to zero, however many were held, before the object is parked.
        item->SetRemainingCountTo(0);
    }
    Object().SetParent(objectPool, true);
}

}  // namespace TarnwickGame
