// The component types of this subsystem that scene files may name.
#include "camp/RegisterCamp.h"

#include "camp/BoilWaterHandler.h"
#include "camp/CampfireAudioPlayer.h"
#include "camp/CampfireBuilder.h"
#include "camp/CampfireStartFireTool.h"
#include "camp/CampfireStarterHandler.h"
#include "camp/CheckWaterAvailability.h"
#include "camp/CollectWater.h"
#include "camp/CollectWaterHandler.h"
#include "camp/CollectWoodHandler.h"
#include "camp/CookOnFire.h"
#include "camp/DestroyWhenCampfireStopsBurning.h"
#include "camp/FillWithWater.h"
#include "camp/NeedToolsToBuildFire.h"
#include "camp/RaincatcherBuilder.h"
#include "camp/RestHandler.h"
#include "camp/ShaveWoodHandler.h"
#include "camp/ShelterBuilder.h"
#include "camp/ShelterHandler.h"
#include "camp/ShelterPartFitter.h"
#include "camp/SignalFireBuilder.h"
#include "camp/SuperiorShelter.h"
#include "camp/WaterAction.h"
#include "camp/WaterHandler.h"

namespace TarnwickGame {

// Ties each camp component class to the string by which a scene file names it. A new component
// needs its include above and a line here before a scene can use it. The strings match the class
// names, but the compiler checks only the class: a mistyped string still builds. Renaming a class
// therefore leaves scene files working as long as its string stays the same.
void RegisterCamp(Engine::TypeRegistry& registry) {
    registry.Register<BoilWaterHandler>("BoilWaterHandler");
    registry.Register<CampfireAudioPlayer>("CampfireAudioPlayer");
    registry.Register<CampfireBuilder>("CampfireBuilder");
    registry.Register<CampfireStartFireTool>("CampfireStartFireTool");
    registry.Register<CampfireStarterHandler>("CampfireStarterHandler");
    registry.Register<CheckWaterAvailability>("CheckWaterAvailability");
    registry.Register<CollectWater>("CollectWater");
    registry.Register<CollectWaterHandler>("CollectWaterHandler");
    registry.Register<CollectWoodHandler>("CollectWoodHandler");
    registry.Register<CookOnFire>("CookOnFire");
    registry.Register<DestroyWhenCampfireStopsBurning>("DestroyWhenCampfireStopsBurning");
    registry.Register<FillWithWater>("FillWithWater");
    registry.Register<NeedToolsToBuildFire>("NeedToolsToBuildFire");
    registry.Register<ShaveWoodHandler>("ShaveWoodHandler");
    registry.Register<WaterAction>("WaterAction");
    registry.Register<WaterHandler>("WaterHandler");
    registry.Register<ShelterBuilder>("ShelterBuilder");
    registry.Register<ShelterHandler>("ShelterHandler");
    // Uses ShelterBuilder's thresholds and verdict through static members, so a scene can hold
    // this component without a ShelterBuilder.
    registry.Register<ShelterPartFitter>("ShelterPartFitter");
    registry.Register<SuperiorShelter>("SuperiorShelter");
    // Works together with FillWithWater, though neither class mentions the other. This one raises
    // a catcher counter and FillWithWater reads the counter on its own object, so a built catcher
    // collects water when the scene points both at the same counter.
    registry.Register<RaincatcherBuilder>("RaincatcherBuilder");
    registry.Register<RestHandler>("RestHandler");
    registry.Register<SignalFireBuilder>("SignalFireBuilder");
}

}  // namespace TarnwickGame
