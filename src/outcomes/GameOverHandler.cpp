#include "outcomes/GameOverHandler.h"

#include <string>

#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "presentation/CutSceneHandler.h"
#include "wildlife/AIDirector.h"

namespace TarnwickGame {

namespace {

struct PassingOutLines {
    const char* lineOne;
    const char* lineTwo;
};

// In the order of GameOverHandler::Cause; the trailing blanks are part of the lines.
constexpr PassingOutLines PASSING_OUT_LINES[] = {
    {"我饿死了。。。感觉头晕目眩。我想我躺了一会儿。。。",
     "我一定是昏过去了。我太饿了。我得找点吃的。。。 "},
    {"我好渴。。。感觉头晕目眩。。。",
     "嗯。。。我昏过去了。。我得找点喝的，否则我会死在这里。。。"},
    {"我身体不好。。。我要躺一会儿。。。", "嗯。。。我一定是昏过去了。。我要继续。。。"},
    {"我在发抖。。。我想我会躺一会儿。。。", "我昏过去了。这里太冷了。。。我要保持温暖。。。 "},
};

constexpr const char* STAND_UP = "站起来";
constexpr const char* FINAL_COLLAPSE_LINE = "我需要躺一会儿。。。";
constexpr const char* RECOVERED = "RecoveredFromPassingOut";
constexpr const char* DEATH_BY_BODY_HEAT = "eventDeathByBodyHeat";
constexpr const char* DEATH_BY_HYDRATION = "eventDeathByHydration";
constexpr const char* DEATH_BY_CONDITION = "eventDeathByConditionZero";

constexpr float LINE_ONE_AFTER = 4;
constexpr float BLANK_LINE_AFTER = 8;
constexpr float LINE_TWO_AFTER = 11;
constexpr float STAND_UP_AFTER = 12;
constexpr float FINAL_CLOSE_AFTER = 11;
constexpr float DEATH_AFTER = 10;

}  // namespace

void GameOverHandler::Reflect(Engine::TypeInfo<GameOverHandler>& type) {
    using H = GameOverHandler;
    type.Field("passedOutCount", &H::passedOutCount)
        .Field("daysWithoutCalories", &H::daysWithoutCalories)
        .Field("survivorCondition", &H::survivorCondition)
        .Field("cutsceneHandler", &H::cutsceneHandler)
        .Field("ignorePassingOutForHours", &H::ignorePassingOutForHours)
        .Field("gametime", &H::gametime)
        .Field("aiDirector", &H::aiDirector)
        .Field("gameOver", &H::gameOver)
        .Field("hydration", &H::hydration)
        .Field("condition", &H::condition)
        .Field("bodyheat", &H::bodyheat)
        .Raises(RECOVERED, Engine::RaiseMode::ListenerOptional)
        .Raises(DEATH_BY_BODY_HEAT, Engine::RaiseMode::ListenerOptional)
        .Raises(DEATH_BY_HYDRATION, Engine::RaiseMode::ListenerOptional)
        .Raises(DEATH_BY_CONDITION, Engine::RaiseMode::ListenerOptional);
    type.Listens("HourPassed", &GameOverHandler::UpdatePassingOut);
    type.Listens("GameOver", &GameOverHandler::OnGameOver);
}

void GameOverHandler::Awake() {
    struct Required {
        const void* value;
        const char* name;
    };
    const Required required[] = {
        {passedOutCount, "passedOutCount"},
        {daysWithoutCalories, "daysWithoutCalories"},
        {survivorCondition, "survivorCondition"},
        {cutsceneHandler, "cutsceneHandler"},
        {gametime, "gametime"},
        {aiDirector, "aiDirector"},
        {hydration, "hydration"},
        {condition, "condition"},
        {bodyheat, "bodyheat"},
    };
    for (const auto& r : required) {
        if (!r.value) {
            LogMissing(r.name);
        }
    }
    // The danger test reads one and the choice of cause the other: two different counters let a
    // survivor pass out for no cause at all.
    if (survivorCondition && condition && survivorCondition != condition) {
        Logger().Error("survivorCondition and condition name different counters", &Object());
    }
}

MultipleRemaining& GameOverHandler::Counter(MultipleRemaining* counter, const char* setting) const {
    if (!counter) {
        throw Engine::Error(Object().Path() + " is missing " + setting);
    }
    return *counter;
}

CutSceneHandler& GameOverHandler::CutScenes() const {
    if (!cutsceneHandler) {
        throw Engine::Error(Object().Path() + " is missing cutsceneHandler");
    }
    return *cutsceneHandler;
}

bool GameOverHandler::IsInDanger() const {
    return Counter(survivorCondition, "survivorCondition").GetRemainingCount() == 0 ||
           Counter(bodyheat, "bodyheat").GetRemainingCount() == 0 ||
           Counter(hydration, "hydration").GetRemainingCount() == 0 ||
           Counter(daysWithoutCalories, "daysWithoutCalories").IsHigh();
}

void GameOverHandler::UpdatePassingOut() {
    if (gameOver) {
        return;
    }
    if (!IsInDanger()) {
        ignorePassingOutForHours = GRACE_HOURS;
        return;
    }
    if (ignorePassingOutForHours >= 1) {
        --ignorePassingOutForHours;
        return;
    }
    // Cold alone knocks the survivor out only when the director says so; the grace stays spent,
    // so the dice are thrown again next hour.
    if (Counter(bodyheat, "bodyheat").GetRemainingCount() <= 0) {
        if (!aiDirector) {
            throw Engine::Error(Object().Path() + " is missing aiDirector");
        }
        if (!aiDirector->RollPassingOutDueBodyheatDice()) {
            return;
        }
    }
    MultipleRemaining& passedOut = Counter(passedOutCount, "passedOutCount");
    passedOut.IncreaseRemainingCountBy(1);
    if (passedOut.GetRemainingCount() >= passedOut.GetRemainingMax()) {
        HandleFinalDeath();
        return;
    }
    // Checked before the cause is chosen, which lowers the starvation tally.
    if (!gametime) {
        throw Engine::Error(Object().Path() + " is missing gametime");
    }
    Cause cause;
    if (!ChooseCause(cause)) {
        throw Engine::Error("passing out reason is missing - this should not be happening");
    }
    PlayPassingOutScene(cause);
    ignorePassingOutForHours = GRACE_HOURS;
    // Re-enters the clock from inside its own hour event: the lost hour runs every minute and
    // hour rule, this check included, which finds the grace just set and only lowers it.
    gametime->increaseMinutes(static_cast<float>(MINUTES_LOST_WHEN_PASSED_OUT));
}

bool GameOverHandler::ChooseCause(Cause& cause) {
    MultipleRemaining& tally = Counter(daysWithoutCalories, "daysWithoutCalories");
    if (tally.IsHigh()) {
        tally.ReduceRemainingCountBy(1);
        cause = Cause::Starvation;
    } else if (Counter(hydration, "hydration").GetRemainingCount() <= 0) {
        cause = Cause::Dehydration;
    } else if (Counter(condition, "condition").GetRemainingCount() <= 0) {
        cause = Cause::Condition;
    } else if (Counter(bodyheat, "bodyheat").GetRemainingCount() <= 0) {
        cause = Cause::BodyHeat;
    } else {
        return false;
    }
    return true;
}

void GameOverHandler::PlayPassingOutScene(Cause cause) {
    const PassingOutLines& lines = PASSING_OUT_LINES[static_cast<int>(cause)];
    CutSceneHandler& scenes = CutScenes();
    scenes.BeginCutscene();
    scenes.AddDialogueAfterSeconds(lines.lineOne, LINE_ONE_AFTER);
    scenes.AddDialogueAfterSeconds("", BLANK_LINE_AFTER);
    scenes.AddDialogueAfterSeconds(lines.lineTwo, LINE_TWO_AFTER);
    scenes.EndCutsceneAfterDelay(STAND_UP, STAND_UP_AFTER);
    scenes.SendEventAfterSeconds(RECOVERED, STAND_UP_AFTER);
}

void GameOverHandler::HandleFinalDeath() {
    CutSceneHandler& scenes = CutScenes();
    scenes.BeginCutscene();
    scenes.AddDialogueAfterSeconds(FINAL_COLLAPSE_LINE, LINE_ONE_AFTER);
    scenes.AddDialogueAfterSeconds("", BLANK_LINE_AFTER);
    scenes.EndCutsceneWithoutShowingButtonAfterDelay(FINAL_CLOSE_AFTER);

    // Cold is tested first, so a survivor both frozen and parched dies of cold.
    const char* death = DEATH_BY_CONDITION;
    if (Counter(bodyheat, "bodyheat").GetRemainingCount() <= 0) {
        death = DEATH_BY_BODY_HEAT;
    } else if (Counter(hydration, "hydration").GetRemainingCount() <= 0) {
        death = DEATH_BY_HYDRATION;
    }
    scenes.SendEventAfterSeconds(death, DEATH_AFTER);
    // A lost game is how play ends, not a fault: it is logged as news, not as a warning.
    Logger().Info("game over", &Object());
    gameOver = true;
}

}  // namespace TarnwickGame
