#pragma once
// One cell of the highscore screen: the win (days) or loss (miles to safety) entry of one
// scenario and level, from the table as loaded at that moment.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class HighscoreHandler;

class ShowHighscore : public Engine::Component {
public:
    HighscoreHandler* highscoreHandler = nullptr;
    int difficulty = 0;
    int scenarioId = 0;
    bool winScore = false;
    Engine::Text* scorefield = nullptr;

    static void Reflect(Engine::TypeInfo<ShowHighscore>& type);

protected:
    void OnEnable() override;
};

}  // namespace TarnwickGame
