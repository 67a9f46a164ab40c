/*
 * Answers questions of chance and pacing by combining the difficulty level, the late-phase test
 * and a random draw. Counter and Difficulty guard the settings: Awake merely logs a missing one,
 * while a method that needs it throws at the time of use. The bad-luck, great-location and
 * trap-wait values are kept in counters that one method sets and another reads. Trap events
 * restart the trap wait, and InitNewGame hands out the starting gear.
 */
#include "wildlife/AIDirector.h"

#include <algorithm>
#include <string>

#include "core/DebugHandler.h"
#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "gamestate/AddOneRandomStartingGear.h"
#include "gamestate/IncreaseStartingGear.h"
#include "wildlife/AIDirectorModifier.h"

namespace TarnwickGame {

void AIDirector::Reflect(Engine::TypeInfo<AIDirector>& type) {
    type.Field("gameDifficulty", &AIDirector::gameDifficulty);
    type.Field("milesTraveled", &AIDirector::milesTraveled);
    type.Field("milesFromSafety", &AIDirector::milesFromSafety);
    type.Field("milesToNextGreatLocation", &AIDirector::milesToNextGreatLocation);
    type.Field("increaseOnEasy", &AIDirector::increaseOnEasy);
    type.Field("randomStartingGear", &AIDirector::randomStartingGear);
    type.Field("hoursMustPassBeforeTrapCanTrigger", &AIDirector::hoursMustPassBeforeTrapCanTrigger);
    type.Field("daysSurvived", &AIDirector::daysSurvived);
    type.Field("aiBehavior", &AIDirector::aiBehavior);
    type.Field("SHTFmodifier", &AIDirector::SHTFmodifier);
    type.Field("harvestedAnimals", &AIDirector::harvestedAnimals);
    type.Field("oddsOfFailingToDismantleTrapsDuringLateGame",
               &AIDirector::oddsOfFailingToDismantleTrapsDuringLateGame);
    type.Field("debugHandler", &AIDirector::debugHandler);

    type.Method("IncreaseSHTF", &AIDirector::IncreaseSHTF);
    type.Method("ResetSHTF", &AIDirector::ResetSHTF);
    type.Method("ResetMilesToGreatLocation", &AIDirector::ResetMilesToGreatLocation);
    type.Method("ResetTrapHoursMustPass", &AIDirector::ResetTrapHoursMustPass);
    type.Method("InitNewGame", &AIDirector::InitNewGame);
    type.Method("InitNewEasyGame", &AIDirector::InitNewEasyGame);
    type.Method("InitRandomStartingGear", &AIDirector::InitRandomStartingGear);

    type.Listens("TrapWasTriggered", &AIDirector::OnTrapWasTriggered);
    type.Listens("CraftedTrap", &AIDirector::OnCraftedTrap);
}

void AIDirector::Awake() {
    if (!daysSurvived) {
        Logger().Error("daysSurvived cannot be null " + Name(), &Object());
    }
    if (!hoursMustPassBeforeTrapCanTrigger) {
        Logger().Error("hoursMustPassBeforeTrapCanTrigger cannot be null " + Name(), &Object());
    }
    if (!gameDifficulty) {
        LogMissing("gameDifficulty");
    }
    if (!milesTraveled) {
        LogMissing("milesTraveled");
    }
    if (!milesFromSafety) {
        LogMissing("milesFromSafety");
    }
    if (!milesToNextGreatLocation) {
        LogMissing("milesToNextGreatLocation");
    }
    if (!SHTFmodifier) {
        LogMissing("SHTFmodifier");
    }
}

int AIDirector::Difficulty() const {
    if (!gameDifficulty) {
        throw Engine::Error(Name() + " has no gameDifficulty to roll against");
    }
    return gameDifficulty->GetCurrentDifficulty();
}

MultipleRemaining& AIDirector::Counter(MultipleRemaining* counter, const char* setting) const {
    if (!counter) {
        throw Engine::Error(Name() + " has no " + setting + " counter");
    }
    return *counter;
}

// Late means more miles traveled than the milesFromSafety counter holds, or more than 20 days
// survived; day 20 itself is not late. The three counters are fetched before the comparison, so a
// missing one throws even when the others would settle the answer.
bool AIDirector::IsLateGame() const {
    const int traveled = Counter(milesTraveled, "milesTraveled").GetRemainingCount();
    const int fromSafety = Counter(milesFromSafety, "milesFromSafety").GetRemainingCount();
    const int days = Counter(daysSurvived, "daysSurvived").GetRemainingCount();
    return traveled > fromSafety || days > LATE_GAME_AFTER_DAYS;
}

bool AIDirector::RollHuntingDice(int oddsOfHuntingSuccess) {
    // The level does not alter the odds here; it is checked so that an unknown level throws before
    // any die is rolled.
    const int level = Difficulty();
    if (level != GameDifficulty::DIFFICULTY_LEVEL_CAMPER &&
        level != GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR &&
        level != GameDifficulty::DIFFICULTY_LEVEL_EXTREME) {
        throw Engine::Error("game difficulty is not handled for ai director RollHuntingDice");
    }
    // The late phase halves every chance by doubling the die.
    const int roll = IsLateGame() ? Rng().Range(0, 201) : Rng().Range(0, 101);
    // With odds of 50, the rolls 0 to 49 succeed, out of 0 to 100 early and out of 0 to 200 late.
    // Odds of 0 or less never succeed.
    return roll < oddsOfHuntingSuccess;
}

// Accumulated bad luck is subtracted from the roll, which makes a small, good result likelier.
// With a modifier of 32, a roll of 40 becomes 8 and a roll of 20 becomes -12, which the clamp
// lifts to 1.
int AIDirector::RollD100SmallIsGood() {
    const int badLuck = Counter(SHTFmodifier, "SHTFmodifier").GetRemainingCount();
    const int roll = Rng().Range(1, 101) - badLuck;
    return std::clamp(roll, 1, 100);
}

int AIDirector::RollD100ForBreakingItemSmallBad() {
    // Drawn on every level so that the sequence of draws does not depend on the level.
    const int roll = Rng().Range(1, 101);
    const int level = Difficulty();
    // 100 is the best result on this scale, so Camper always gets it, and Survivor gets it until
    // the late phase begins. Extreme uses the real roll from the start.
    if (level == GameDifficulty::DIFFICULTY_LEVEL_CAMPER) {
        return 100;
    }
    if (level == GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR) {
        return IsLateGame() ? roll : 100;
    }
    if (level == GameDifficulty::DIFFICULTY_LEVEL_EXTREME) {
        return roll;
    }
    throw Engine::Error("no such difficulty RollD100ForBreakingItemSmallBad");
}

// Raises the modifier that RollD100SmallIsGood subtracts, so each call improves later rolls until
// ResetSHTF clears it. The easier the level, the bigger the step.
void AIDirector::IncreaseSHTF() {
    MultipleRemaining& badLuck = Counter(SHTFmodifier, "SHTFmodifier");
    const int level = Difficulty();
    int step = 0;
    if (level == GameDifficulty::DIFFICULTY_LEVEL_CAMPER) {
        step = 32;
    } else if (level == GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR) {
        step = 8;
    } else if (level == GameDifficulty::DIFFICULTY_LEVEL_EXTREME) {
        step = 4;
    } else {
        throw Engine::Error("no such difficulty");
    }
    // The late phase halves the help: 32, 8 and 4 become 16, 4 and 2.
    if (IsLateGame()) {
        step /= 2;
    }
    badLuck.IncreaseRemainingCountBy(step);
}

void AIDirector::ResetSHTF() {
    Counter(SHTFmodifier, "SHTFmodifier").ReduceRemainingCountToZero();
}

bool AIDirector::RollPassingOutDueBodyheatDice() {
    const int days = Counter(daysSurvived, "daysSurvived").GetRemainingCount();
    // The chance starts at 10 percent on day 0 and grows by 5 points a day: day 4 gives 30
    // percent, and from day 18 on the result is always true.
    return Rng().Range(0, 100) < days * 5 + 10;
}

bool AIDirector::CanFindGreatLocation() const {
    return Counter(milesToNextGreatLocation, "milesToNextGreatLocation").GetRemainingCount() == 0;
}

void AIDirector::ResetMilesToGreatLocation() {
    MultipleRemaining& miles = Counter(milesToNextGreatLocation, "milesToNextGreatLocation");
    // The base distance is 5 to 14 miles. Survivor makes it 15 to 24 and Extreme 25 to 34.
    int distance = Rng().Range(5, 15);
    const int level = Difficulty();
    if (level == GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR) {
        distance += 10;
    } else if (level == GameDifficulty::DIFFICULTY_LEVEL_EXTREME) {
        distance += 20;
    } else if (level != GameDifficulty::DIFFICULTY_LEVEL_CAMPER) {
        throw Engine::Error("ResetMilesToGreatLocation fails because no proper difficulty level");
    }
    // Written last, so an unknown level throws with the old distance still in place.
    miles.SetRemainingCountTo(distance);
}

bool AIDirector::TrapCanTrigger() const {
    return Counter(hoursMustPassBeforeTrapCanTrigger, "hoursMustPassBeforeTrapCanTrigger")
        .HasNothingRemaining();
}

// Restarts the wait that TrapCanTrigger tests. Each addition is a separate draw, so harder levels
// and the late phase raise the longest possible wait while the shortest stays at 6 hours.
void AIDirector::ResetTrapHoursMustPass() {
    MultipleRemaining& hours =
        Counter(hoursMustPassBeforeTrapCanTrigger, "hoursMustPassBeforeTrapCanTrigger");
    // The base is 6 to 29 hours. Survivor can reach 52 and Extreme 76, and the late phase adds up
    // to 47 more. A level that is not named below keeps the base wait and does not throw.
    int wait = 6 + Rng().Range(0, 24);
    const int level = Difficulty();
    if (level == GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR) {
        wait += Rng().Range(0, 24);
    } else if (level == GameDifficulty::DIFFICULTY_LEVEL_EXTREME) {
        wait += Rng().Range(0, 48);
    }
    if (IsLateGame()) {
        wait += Rng().Range(0, 48);
    }
    hours.SetRemainingCountTo(wait);
}

bool AIDirector::GetTrapDismantleFails() {
    // Before the late phase, and on Camper at any time, dismantling cannot fail and nothing is
    // drawn.
    if (!IsLateGame() || Difficulty() == GameDifficulty::DIFFICULTY_LEVEL_CAMPER) {
        return false;
    }
    return Rng().Range(1, 100) <= oddsOfFailingToDismantleTrapsDuringLateGame;
}

void AIDirector::ShowDebug(const std::string& msg) {
    if (debugHandler) {
        debugHandler->ShowMessage(msg);
    } else {
        Logger().Info(msg, &Object());
    }
}

// Only Camper gets the extra increase; the random gear is handed out on every level, after that
// increase.
void AIDirector::InitNewGame() {
    if (Difficulty() == GameDifficulty::DIFFICULTY_LEVEL_CAMPER) {
        ShowDebug("...new easy game");
        InitNewEasyGame();
    } else {
        ShowDebug("...new survivor/extreme game");
    }
    InitRandomStartingGear();
}

void AIDirector::InitNewEasyGame() {
    // Awake does not report this setting, so a missing one first shows up here; the new game then
    // goes on without the increase.
    if (!increaseOnEasy) {
        LogMissing("increaseOnEasy");
        return;
    }
    increaseOnEasy->Increase();
}

void AIDirector::InitRandomStartingGear() {
    for (AddOneRandomStartingGear* group : randomStartingGear) {
        // An empty entry costs only its own group, and the remaining groups still hand out their
        // item.
        if (!group) {
            LogMissing("an entry of randomStartingGear");
            continue;
        }
        group->GetOneRandom();
    }
}

void AIDirector::OnTrapWasTriggered() {
    ResetTrapHoursMustPass();
}

void AIDirector::OnCraftedTrap() {
    ResetTrapHoursMustPass();
}

}  // namespace TarnwickGame
