// The component types of this subsystem that scene files may name.
#include "app/RegisterGame.h"
#include "gamestate/AddOneRandomStartingGear.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/IncreaseStartingGear.h"
#include "gamestate/InitRemainingOnNewGame.h"
#include "gamestate/PlayerSelectedStartingGear.h"
#include "gamestate/SpecialCraftingRecipes.h"

namespace TarnwickGame {

void RegisterGamestate(Engine::TypeRegistry& registry) {
    registry.Register<GameStateHandler>("GameStateHandler");
    registry.Register<PlayerSelectedStartingGear>("PlayerSelectedStartingGear");
    registry.Register<AddOneRandomStartingGear>("AddOneRandomStartingGear");
    registry.Register<IncreaseStartingGear>("IncreaseStartingGear");
    registry.Register<InitRemainingOnNewGame>("InitRemainingOnNewGame");
    registry.Register<SpecialCraftingRecipes>("SpecialCraftingRecipes");
}

}  // namespace TarnwickGame
