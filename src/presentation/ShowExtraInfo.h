#pragma once
// A line under the game's title that stays empty while the player's profile is loaded, and warns
// when it could not be.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class GameDifficulty;
class ScenarioHandler;

class ShowExtraInfo : public Engine::Component {
public:
    static constexpr const char* NO_PROFILE_TEXT = "(无法加载玩家信息)";

    GameDifficulty* difficulty = nullptr;
    ScenarioHandler* scenarioHandler = nullptr;
    Engine::Text* extraInfoText = nullptr;

    static void Reflect(Engine::TypeInfo<ShowExtraInfo>& type);

private:
    void OnCompletedScenarioSetup();
};

}  // namespace TarnwickGame
