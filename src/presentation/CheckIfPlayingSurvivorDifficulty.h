#pragma once
// Tells whoever cares, once a game is set up, that it is played at the survivor level.
#include <string>

#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GameDifficulty;

class CheckIfPlayingSurvivorDifficulty : public Engine::Component {
public:
    GameDifficulty* difficulty = nullptr;

    static void Reflect(Engine::TypeInfo<CheckIfPlayingSurvivorDifficulty>& type);

protected:
    void Awake() override;

private:
    void OnCompletedScenarioSetup();

    std::string eventName = "PlayingSurvivorDifficulty";
    Engine::EventId eventId;
};

}  // namespace TarnwickGame
