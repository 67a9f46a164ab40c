#pragma once
// One cell of the highscore screen: the win (days) or loss (miles to safety) entry of one
// scenario and level, from the table as loaded at that moment. The cell fills itself when it is
// enabled and again whenever the table is loaded.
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

    void ShowScore();

protected:
    void OnEnable() override { ShowScore(); }
};

}  // namespace TarnwickGame
