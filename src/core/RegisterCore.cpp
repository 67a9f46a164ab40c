// The component types of this subsystem that scene files may name.
#include "app/RegisterGame.h"
#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "core/NameAndInformation.h"
#include "core/Randomizer.h"
#include "core/UniqueId.h"
#include "core/UniqueIdChecker.h"

namespace TarnwickGame {

void RegisterCore(Engine::TypeRegistry& registry) {
    registry.Register<MultipleRemaining>("MultipleRemaining");
    registry.Register<NameAndInformation>("NameAndInformation");
    registry.Register<GameDifficulty>("GameDifficulty");
    registry.Register<Randomizer>("Randomizer");
    registry.Register<UniqueId>("UniqueId");
    registry.Register<UniqueIdChecker>("UniqueIdChecker");
}

}  // namespace TarnwickGame
