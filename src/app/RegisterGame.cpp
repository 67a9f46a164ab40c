/*
 * Fills one registry by passing the same reference to thirteen registration functions in a fixed
 * order, the engine's two lists first and the game's own after them, with no state or check of its
 * own.
 */
#include "app/RegisterGame.h"

#include "actions/RegisterActions.h"
#include "camp/RegisterCamp.h"
#include "core/RegisterCore.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/ui/RegisterUi.h"
#include "gamestate/RegisterGamestate.h"
#include "inventory/RegisterInventory.h"
#include "outcomes/RegisterOutcomes.h"
#include "presentation/RegisterPresentation.h"
#include "services/RegisterServices.h"
#include "survival/RegisterSurvival.h"
#include "wildlife/RegisterWildlife.h"
#include "world/RegisterWorld.h"

namespace TarnwickGame {

// A new subsystem's list must be called from here too, or this function leaves its types out.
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
    RegisterCamp(registry);
}

}  // namespace TarnwickGame
