#pragma once
// How many entries the current slot's highscore table holds, loaded afresh.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class HighscoreHandler;

class ShowHighScoreDebugInfo : public Engine::Component {
public:
    HighscoreHandler* highscoreHandler = nullptr;
    Engine::Text* info = nullptr;

    static void Reflect(Engine::TypeInfo<ShowHighScoreDebugInfo>& type);

protected:
    void OnEnable() override;
};

}  // namespace TarnwickGame
