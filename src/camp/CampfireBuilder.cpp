/*
 * Turns one piece of fuel into burning time: Improve adds fuelValue to the campfire's counter and
 * takes one from the fuel's. Awake looks up the sound beforehand; without an AudioSource or a clip
 * the feeding is silent.
 */
#include "camp/CampfireBuilder.h"

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace TarnwickGame {

void CampfireBuilder::Reflect(Engine::TypeInfo<CampfireBuilder>& type) {
    using B = CampfireBuilder;
    type.Field("consumesGear", &B::consumesGear)
        .Required()
        .Field("campsiteComponentToImprove", &B::campsiteComponentToImprove)
        .Required()
        .Field("fuelValue", &B::fuelValue)
        .Method("Improve", &B::Improve)
        .Raises("StartedBuildingShelterComponent");
    // Improve raises one of these itself, so the builder answers its own event.
    for (const char* event :
         {"CraftingCompleted", "UpdatedCurrentLocation", "StartedBuildingShelterComponent",
          "EnteredCampsitePage", "GenericProgressBarCompleted"}) {
        type.Listens(event, &B::OnCampEvent);
    }
}

void CampfireBuilder::Awake() {
    sound = GetComponent<Engine::AudioSource>();
}

void CampfireBuilder::Improve() {
    if (sound && sound->clip.IsSet()) {
        sound->Play();
    }
    campsiteComponentToImprove->IncreaseRemainingCountBy(fuelValue);
    consumesGear->ReduceRemainingCountBy(1);
    // Raised last, so listeners find both counters already changed.
    Bus().Raise("StartedBuildingShelterComponent");
}

}  // namespace TarnwickGame
