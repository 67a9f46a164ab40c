#include "app/RegisterGame.h"

namespace TarnwickGame {

void RegisterAllTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterUi(registry);
    Engine::RegisterAudio(registry);
    RegisterCore(registry);
    RegisterSurvival(registry);
    RegisterGamestate(registry);
    RegisterWorld(registry);
    RegisterActions(registry);
    RegisterWildlife(registry);
    RegisterInventory(registry);
    RegisterOutcomes(registry);
    RegisterPresentation(registry);
    RegisterServices(registry);
}

}  // namespace TarnwickGame
