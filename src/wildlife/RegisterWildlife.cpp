// The component types of this subsystem that scene files may name.
#include "wildlife/RegisterWildlife.h"
#include "wildlife/AIDirector.h"
#include "wildlife/AIDirectorModifier.h"
#include "wildlife/AnimalApproaches.h"
#include "wildlife/AnimalCombat.h"
#include "wildlife/AnimalEncounterHandler.h"
#include "wildlife/AnimalEncounterReactionTimeHandler.h"
#include "wildlife/AnimalTrackHandler.h"
#include "wildlife/AnimalTracksHandler.h"
#include "wildlife/HuntAnimal.h"
#include "wildlife/HuntingHandler.h"
#include "wildlife/ScentMaskHandler.h"
#include "wildlife/TrackAnimal.h"
#include "wildlife/Weapon.h"

namespace TarnwickGame {

void RegisterWildlife(Engine::TypeRegistry& registry) {
    registry.Register<AIDirector>("AIDirector");
    registry.Register<AIDirectorModifier>("AIDirectorModifier");
    registry.Register<AnimalApproaches>("AnimalApproaches");
    registry.Register<AnimalCombat>("AnimalCombat");
    registry.Register<AnimalEncounterHandler>("AnimalEncounterHandler");
    registry.Register<AnimalEncounterReactionTimeHandler>("AnimalEncounterReactionTimeHandler");
    registry.Register<AnimalTrackHandler>("AnimalTrackHandler");
    registry.Register<AnimalTracksHandler>("AnimalTracksHandler");
    registry.Register<HuntAnimal>("HuntAnimal");
    registry.Register<HuntingHandler>("HuntingHandler");
    registry.Register<ScentMaskHandler>("ScentMaskHandler");
    registry.Register<TrackAnimal>("TrackAnimal");
    registry.Register<Weapon>("Weapon");
}

}  // namespace TarnwickGame
