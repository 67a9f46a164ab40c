/*
 * Offers at most one kind of shelter for the current location, by switching the matching scene
 * objects on and the others off. It needs a travel handler that already has a current location,
 * and throws before touching any object if either is lacking. HasShelter is independent of this
 * choice and reads the level counter.
 */
#include "camp/ShelterHandler.h"

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "world/MoveToLocationHandler.h"
#include "world/ScenarioLocation.h"

namespace TarnwickGame {

void ShelterHandler::Reflect(Engine::TypeInfo<ShelterHandler>& type) {
    using H = ShelterHandler;
    type.Field("locationHandler", &H::locationHandler)
        .Required()
        .Field("shelterLevel", &H::shelterLevel)
        .Required()
        .Field("leanToGO", &H::leanToGO)
        .Field("leanToImage", &H::leanToImage)
        .Field("platformGO", &H::platformGO)
        .Field("platformImage", &H::platformImage)
        .Field("carShelterImage", &H::carShelterImage)
        .Method("GenerateLocationShelterOptions", &H::GenerateLocationShelterOptions);
}

// The pictures and build controls are optional in the scene, so unset ones are skipped.
void ShelterHandler::Show(Engine::SceneObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void ShelterHandler::GenerateLocationShelterOptions() {
    // Called by the set-up and the travel whatever the scene wired: a missing travel controller
    // is a configuration fault, not a crash.
    if (!locationHandler) {
        throw Engine::Error(Name() + " has no locationHandler. cannot generate shelter");
    }
    if (!locationHandler->HasCurrentLocation()) {
        throw Engine::Error("location handler has no current location. cannot generate shelter");
    }
    const ScenarioLocation& location = *locationHandler->GetCurrentLocation();
    const bool car = location.carShelterAvailable;
    // Each kind rules out those after it: with all three flags set the car alone is shown, and
    // with none set everything is hidden.
    const bool platform = !car && location.platformShelterCanBeBuilt;
    const bool leanTo = !car && !platform && location.leanToShelterCanBeBuilt;
    // Objects are switched off as well as on, which clears what the previous location left
    // visible.
    Show(carShelterImage, car);
    Show(platformGO, platform);
    Show(platformImage, platform);
    Show(leanToGO, leanTo);
    Show(leanToImage, leanTo);
}

bool ShelterHandler::HasShelter() const {
    return shelterLevel->GetRemainingCount() != 0;
}

}  // namespace TarnwickGame
