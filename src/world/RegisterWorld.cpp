// The component types of this subsystem that scene files may name.
#include "world/RegisterWorld.h"
#include "world/ArrivedToCreek.h"
#include "world/BackgroundImageHandler.h"
#include "world/CalculateTravelSpeed.h"
#include "world/DisplayRemainingTravelProgress.h"
#include "world/EnteredCampsite.h"
#include "world/ExploreHandler.h"
#include "world/FillLocationPathInfo.h"
#include "world/FoundSomething.h"
#include "world/LocationArea.h"
#include "world/LocationAreaUI.h"
#include "world/MapGenerator.h"
#include "world/MapTile.h"
#include "world/MoveToLocationHandler.h"
#include "world/NextLocation.h"
#include "world/NextLocationGenerator.h"
#include "world/NextLocationPath.h"
#include "world/RescueHandler.h"
#include "world/ScavengeHandler.h"
#include "world/Scenario.h"
#include "world/ScenarioHandler.h"
#include "world/ScenarioLocation.h"
#include "world/ScenarioVictoryHandler.h"
#include "world/ShowAtLocation.h"
#include "world/ShowButtonIfOnDryGround.h"
#include "world/ShowInScenario.h"
#include "world/ShowScenarioTitle.h"
#include "world/TerrainTileGenerator.h"
#include "world/TravelTimeAndMilesHandler.h"
#include "world/WalksoundHandler.h"

namespace TarnwickGame {

// Ties each C++ type to the name scene files use for it. A new component of this subsystem needs
// both its header above and a line here. Types these components merely point to, such as
// MultipleRemaining or GameTimeTicks, are not registered here.
void RegisterWorld(Engine::TypeRegistry& registry) {
    // The name is a separate string, not derived from the class. Renaming a class therefore leaves
    // its scene name alone, while changing the string breaks the scenes that use the old one.
    registry.Register<ScenarioHandler>("ScenarioHandler");
    registry.Register<Scenario>("Scenario");
    registry.Register<ShowScenarioTitle>("ShowScenarioTitle");
    registry.Register<BackgroundImageHandler>("BackgroundImageHandler");
    registry.Register<ScenarioLocation>("ScenarioLocation");
    // The travel controller reaches the generator, the paths and the scenario handler through its
    // own pointers, so a scene that travels needs those types from this list too.
    registry.Register<MoveToLocationHandler>("MoveToLocationHandler");
    registry.Register<ShowButtonIfOnDryGround>("ShowButtonIfOnDryGround");
    registry.Register<ArrivedToCreek>("ArrivedToCreek");
    registry.Register<EnteredCampsite>("EnteredCampsite");
    registry.Register<LocationArea>("LocationArea");
    registry.Register<LocationAreaUI>("LocationAreaUI");
    registry.Register<MapGenerator>("MapGenerator");
    registry.Register<MapTile>("MapTile");
    registry.Register<TerrainTileGenerator>("TerrainTileGenerator");
    registry.Register<NextLocationGenerator>("NextLocationGenerator");
    // Both offered paths are objects of this one type; the generator tells them apart only by its
    // fields pathA and pathB.
    registry.Register<NextLocationPath>("NextLocationPath");
    registry.Register<FillLocationPathInfo>("FillLocationPathInfo");
    registry.Register<TravelTimeAndMilesHandler>("TravelTimeAndMilesHandler");
    registry.Register<DisplayRemainingTravelProgress>("DisplayRemainingTravelProgress");
    registry.Register<CalculateTravelSpeed>("CalculateTravelSpeed");
    registry.Register<WalksoundHandler>("WalksoundHandler");
    // Its Reflect is empty, so there are no fields to read, but the name must stay known for the
    // scenes that carry the marker.
    registry.Register<NextLocation>("NextLocation");
    registry.Register<ShowAtLocation>("ShowAtLocation");
    registry.Register<RescueHandler>("RescueHandler");
    registry.Register<ScenarioVictoryHandler>("ScenarioVictoryHandler");
    registry.Register<ExploreHandler>("ExploreHandler");
    registry.Register<ScavengeHandler>("ScavengeHandler");
    registry.Register<FoundSomething>("FoundSomething");
    registry.Register<ShowInScenario>("ShowInScenario");
}

}  // namespace TarnwickGame
