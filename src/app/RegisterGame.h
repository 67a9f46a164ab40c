#pragma once
// Every component type the scene files may name: the engine's own and each subsystem's list.
#include "engine/TypeRegistry.h"

namespace Engine {
void RegisterUi(TypeRegistry& registry);
void RegisterAudio(TypeRegistry& registry);
}  // namespace Engine

namespace TarnwickGame {

void RegisterCore(Engine::TypeRegistry& registry);
void RegisterSurvival(Engine::TypeRegistry& registry);
void RegisterGamestate(Engine::TypeRegistry& registry);
void RegisterWorld(Engine::TypeRegistry& registry);
void RegisterActions(Engine::TypeRegistry& registry);
void RegisterWildlife(Engine::TypeRegistry& registry);
void RegisterInventory(Engine::TypeRegistry& registry);
void RegisterOutcomes(Engine::TypeRegistry& registry);
void RegisterPresentation(Engine::TypeRegistry& registry);
void RegisterServices(Engine::TypeRegistry& registry);

// All of the above, once per context.
void RegisterAllTypes(Engine::TypeRegistry& registry);

}  // namespace TarnwickGame
