// The component types of this subsystem that scene files may name.
#include "world/RegisterWorld.h"
#include "world/ArrivedToCreek.h"
#include "world/BackgroundImageHandler.h"
#include "world/CalculateTravelSpeed.h"
#include "world/DisplayRemainingTravelProgress.h"
#include "world/EnteredCampsite.h"
#include "world/FillLocationPathInfo.h"
#include "world/LocationArea.h"
#include "world/LocationAreaUI.h"
#include "world/MapGenerator.h"
#include "world/MapTile.h"
#include "world/MoveToLocationHandler.h"
#include "world/NextLocation.h"
#include "world/NextLocationGenerator.h"
#include "world/NextLocationPath.h"
#include "world/Scenario.h"
#include "world/ScenarioHandler.h"
#include "world/ScenarioLocation.h"
#include "world/ShowAtLocation.h"
#include "world/ShowButtonIfOnDryGround.h"
#include "world/ShowScenarioTitle.h"
#include "world/TerrainTileGenerator.h"
#include "world/TravelTimeAndMilesHandler.h"
#include "world/WalksoundHandler.h"

namespace TarnwickGame {

void RegisterWorld(Engine::TypeRegistry& registry) {
    registry.Register<ScenarioHandler>("ScenarioHandler");
    registry.Register<Scenario>("Scenario");
    registry.Register<ShowScenarioTitle>("ShowScenarioTitle");
    registry.Register<BackgroundImageHandler>("BackgroundImageHandler");
    registry.Register<ScenarioLocation>("ScenarioLocation");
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
    registry.Register<NextLocationPath>("NextLocationPath");
    registry.Register<FillLocationPathInfo>("FillLocationPathInfo");
    registry.Register<TravelTimeAndMilesHandler>("TravelTimeAndMilesHandler");
    registry.Register<DisplayRemainingTravelProgress>("DisplayRemainingTravelProgress");
    registry.Register<CalculateTravelSpeed>("CalculateTravelSpeed");
    registry.Register<WalksoundHandler>("WalksoundHandler");
    registry.Register<NextLocation>("NextLocation");
    registry.Register<ShowAtLocation>("ShowAtLocation");
}

}  // namespace TarnwickGame
