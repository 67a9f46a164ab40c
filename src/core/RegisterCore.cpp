// The component types of this subsystem that scene files may name.
#include "app/RegisterGame.h"
#include "core/MultipleRemaining.h"
#include "core/NameAndInformation.h"

namespace TarnwickGame {

void RegisterCore(Engine::TypeRegistry& registry) {
    registry.Register<MultipleRemaining>("MultipleRemaining");
    registry.Register<NameAndInformation>("NameAndInformation");
}

}  // namespace TarnwickGame
