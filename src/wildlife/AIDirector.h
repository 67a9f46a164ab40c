#pragma once
// The one place where the difficulty level turns into luck and pacing. Hunting, fire lighting,
// passing out, great locations and traps ask the director for their dice instead of drawing their
// own; it also keeps the bad-luck modifier that makes the next fire attempt easier after each
// failure, and hands out the extra starting gear of a new game. Many answers harden once the game
// is in its late phase. All of its state lives in counters, so it is saved with them.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class AddOneRandomStartingGear;
class AIDirectorModifier;
class DebugHandler;
class GameDifficulty;
class IncreaseStartingGear;
class MultipleRemaining;

class AIDirector : public Engine::Component {
public:
    static constexpr int LATE_GAME_AFTER_DAYS = 20;

    // Bound once the on-screen debug log exists; until then the new-game lines go to the log,
    // which the debug console follows.
    DebugHandler* debugHandler = nullptr;
    GameDifficulty* gameDifficulty = nullptr;
    MultipleRemaining* milesTraveled = nullptr;
    MultipleRemaining* milesFromSafety = nullptr;
    MultipleRemaining* milesToNextGreatLocation = nullptr;
    IncreaseStartingGear* increaseOnEasy = nullptr;
    std::vector<AddOneRandomStartingGear*> randomStartingGear;
    MultipleRemaining* hoursMustPassBeforeTrapCanTrigger = nullptr;
    MultipleRemaining* daysSurvived = nullptr;
    AIDirectorModifier* aiBehavior = nullptr;
    MultipleRemaining* SHTFmodifier = nullptr;
    MultipleRemaining* harvestedAnimals = nullptr;
    int oddsOfFailingToDismantleTrapsDuringLateGame = 20;

    static void Reflect(Engine::TypeInfo<AIDirector>& type);

    bool IsLateGame() const;

    bool RollHuntingDice(int oddsOfHuntingSuccess);
    int RollD100SmallIsGood();
    int RollD100ForBreakingItemSmallBad();
    void IncreaseSHTF();
    void ResetSHTF();
    bool RollPassingOutDueBodyheatDice();

    bool CanFindGreatLocation() const;
    void ResetMilesToGreatLocation();

    bool TrapCanTrigger() const;
    void ResetTrapHoursMustPass();
    bool GetTrapDismantleFails();

    void InitNewGame();
    void InitNewEasyGame();
    void InitRandomStartingGear();

    void OnTrapWasTriggered();
    void OnCraftedTrap();

protected:
    void Awake() override;

private:
    // The on-screen console when the scene wires one, else the log.
    void ShowDebug(const std::string& msg);
    // The level of the running game; a missing difficulty setting is a configuration fault.
    int Difficulty() const;
    // A counter setting the operation cannot go without; throws naming the setting when unset.
    MultipleRemaining& Counter(MultipleRemaining* counter, const char* setting) const;
};

}  // namespace TarnwickGame
