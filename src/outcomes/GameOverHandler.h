#pragma once
// The survivor does not die the moment a vital counter reaches zero. Once an hour this looks at
// the vital counters; after three dangerous hours of grace the survivor passes out, loses an hour
// and sees a short cut scene naming the cause. The passing out that fills passedOutCount is the
// last one: the final collapse plays its own scene and, ten seconds later, announces the death of
// the cause, which the game state controller turns into the end of the game.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class AIDirector;
class CutSceneHandler;
class GameTimeTicks;
class MultipleRemaining;

class GameOverHandler : public Engine::Component {
public:
    static constexpr int GRACE_HOURS = 3;
    static constexpr int MINUTES_LOST_WHEN_PASSED_OUT = 60;

    MultipleRemaining* passedOutCount = nullptr;
    MultipleRemaining* daysWithoutCalories = nullptr;
    MultipleRemaining* survivorCondition = nullptr;
    CutSceneHandler* cutsceneHandler = nullptr;
    int ignorePassingOutForHours = 0;
    GameTimeTicks* gametime = nullptr;
    AIDirector* aiDirector = nullptr;
    bool gameOver = false;
    MultipleRemaining* hydration = nullptr;
    MultipleRemaining* condition = nullptr;
    MultipleRemaining* bodyheat = nullptr;

    static void Reflect(Engine::TypeInfo<GameOverHandler>& type);

    MultipleRemaining* GetCondition() const { return condition; }

    // The hourly check; runs on every "HourPassed", also the one its own lost hour raises.
    void UpdatePassingOut();
    void HandleFinalDeath();

protected:
    void Awake() override;

private:
    enum class Cause { Starvation, Dehydration, Condition, BodyHeat };

    void OnGameOver() { gameOver = true; }
    bool IsInDanger() const;
    bool ChooseCause(Cause& cause);
    void PlayPassingOutScene(Cause cause);
    // The counter a check cannot go without; throws naming the setting when it is unset.
    MultipleRemaining& Counter(MultipleRemaining* counter, const char* setting) const;
    CutSceneHandler& CutScenes() const;
};

}  // namespace TarnwickGame
