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
#include "wildlife/CheckTraps.h"
#include "wildlife/CollectTrapListener.h"
#include "wildlife/CollectTraps.h"
#include "wildlife/FishingHandler.h"
#include "wildlife/HuntAnimal.h"
#include "wildlife/HuntingHandler.h"
#include "wildlife/MoreFishAppears.h"
#include "wildlife/PlaceTrap.h"
#include "wildlife/PlayAudioWhenTrapTriggers.h"
#include "wildlife/ScentMaskHandler.h"
#include "wildlife/ShowAnimalLying.h"
#include "wildlife/SpearFishing.h"
#include "wildlife/TrackAnimal.h"
#include "wildlife/TrapCanProduce.h"
#include "wildlife/TrapTriggeredHandler.h"
#include "wildlife/Weapon.h"

namespace TarnwickGame {

// Ties each class to the string by which a scene file asks for it. The compiler checks the class
// but not the string, so a misspelt name still builds. Renaming a string means changing the scene
// files that use it too. A new component needs its header included above and a line here; the list
// is kept in alphabetical order.
void RegisterWildlife(Engine::TypeRegistry& registry) {
    registry.Register<AIDirector>("AIDirector");
    registry.Register<AIDirectorModifier>("AIDirectorModifier");
    registry.Register<AnimalApproaches>("AnimalApproaches");
    registry.Register<AnimalCombat>("AnimalCombat");
    registry.Register<AnimalEncounterHandler>("AnimalEncounterHandler");
    registry.Register<AnimalEncounterReactionTimeHandler>("AnimalEncounterReactionTimeHandler");
    // This name and the next differ by a single letter, so check that class and string agree when
    // touching either.
    registry.Register<AnimalTrackHandler>("AnimalTrackHandler");
    registry.Register<AnimalTracksHandler>("AnimalTracksHandler");
    registry.Register<CheckTraps>("CheckTraps");
    registry.Register<CollectTrapListener>("CollectTrapListener");
    registry.Register<CollectTraps>("CollectTraps");
    registry.Register<FishingHandler>("FishingHandler");
    registry.Register<HuntAnimal>("HuntAnimal");
    registry.Register<HuntingHandler>("HuntingHandler");
    // Registered under its own name although it derives from CounterModifier; its Reflect pulls in
    // the base's fields through Inherit.
    registry.Register<MoreFishAppears>("MoreFishAppears");
    registry.Register<PlaceTrap>("PlaceTrap");
    registry.Register<PlayAudioWhenTrapTriggers>("PlayAudioWhenTrapTriggers");
    registry.Register<ScentMaskHandler>("ScentMaskHandler");
    registry.Register<ShowAnimalLying>("ShowAnimalLying");
    // Covers rod and spear alike, since SpearFishing holds both actions; FishingHandler above is a
    // separate type.
    registry.Register<SpearFishing>("SpearFishing");
    registry.Register<TrackAnimal>("TrackAnimal");
    registry.Register<TrapCanProduce>("TrapCanProduce");
    registry.Register<TrapTriggeredHandler>("TrapTriggeredHandler");
    registry.Register<Weapon>("Weapon");
}

}  // namespace TarnwickGame
