#pragma once
// The end of a game for its controller: the six ways a game ends (four deaths, two victories)
// turned into one game-over state with its reason, the death screen or victory screen, the
// player's statistics, the save, the highscores and the victory events. Holds nothing of its
// own; the controller listens to the ending events and hands each here.
#include <string>

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class GameStateHandler;
class Scenario;

class GameEnding {
public:
    explicit GameEnding(GameStateHandler& handler) : handler_(handler) {}

    void OnGameOverDeathByVenom();
    void OnEventDeathByConditionZero();
    void OnGameOverDeathByDehydration();
    void OnGameOverDeathByHypothermia();
    void OnTraveledToSafety();
    void OnRescuedByHelicopter();
    void HandleGameOver();
    void UnlockAchievements();

    // The victory's name: the scenario word, the kind of victory and the level word, as in
    // "SwampWinRescueHard". Throws Engine::Error when the scenario or the level has no word.
    static std::string VictoryName(const Scenario* scenario, bool byHelicopterRescue,
                                   int difficulty);

private:
    void ShowScreen(Engine::SceneObject* screen, const char* setting);
    // True when a game has ended already: a second end event (a death on its way when the first
    // one came, a rescue after it) is logged and changes nothing, so the first outcome stays.
    bool AlreadyOver(const char* event) const;

    GameStateHandler& handler_;
};

}  // namespace TarnwickGame
