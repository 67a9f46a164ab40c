#pragma once
// The game clock: one game minute per 3 seconds of real time, and while an action's time is being
// spent, up to 30 game minutes more per frame. Every step raises "GameTimeMinutesPassed" with its
// minutes and then "HourPassed" for each completed hour. The clock starts paused; the game state
// controller starts it once a game is set up.
#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class GameTimeTicks : public Engine::Component {
public:
    static constexpr float REAL_SECONDS_PER_GAME_MINUTE = 3.0f;
    static constexpr int FAST_FORWARD_MINUTES_PER_FRAME = 30;
    static constexpr int DAY_STARTS_AFTER_DAYLIGHT = 720;
    static constexpr int TOTAL_DARKNESS_BELOW_DAYLIGHT = 600;

    float currentMinutes = 0;
    MultipleRemaining* daylightRemaining = nullptr;
    int fastforwardminutes = 0;
    bool paused = true;

    static void Reflect(Engine::TypeInfo<GameTimeTicks>& type);

    // Lets game time pass at once.
    void increaseMinutes(float minutes);
    void increaseFastForwardMinutes(int min);

    // Day while more than 720 minutes are left until the next day begins.
    bool IsDay() const;
    bool IsNight() const { return !IsDay(); }
    bool IsTotalDarkness() const;
    // The minutes left on the day counter: 1440 as a day begins, night at 720 and below.
    int DaylightCount() const;

    bool IsPaused() const { return paused; }
    void PauseTime() { paused = true; }
    void ResumeTime() { paused = false; }
    void Begin() { paused = false; }
    void Reset() { currentMinutes = 0; }

    float MinuteCheck() const { return minuteCheck; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnDoingGenericAction(int minutes) { increaseFastForwardMinutes(minutes); }
    void OnCompletedAction() { increaseFastForwardMinutes(60); }
    void OnPassedOutDueHeavyWork() { increaseMinutes(60); }
    void OnGameOver() { paused = true; }
    void InternEvents();

    float minuteCheck = 0;
    Engine::EventId minutesPassedId;
    Engine::EventId hourPassedId;
};

}  // namespace TarnwickGame
