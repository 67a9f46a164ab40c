#pragma once
// The reaction bar of an animal encounter: it fills while the player hesitates, faster on the
// harder levels and from a head start when the survivor is tired or hurt; full, the animal is
// gone. A tap stops it on the frame it lands, before the frame's step would fill it further.
#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Image;
}

namespace TarnwickGame {

class GameDifficulty;
class MultipleRemaining;

class AnimalEncounterReactionTimeHandler : public Engine::Component {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_BEGIN = 1;
    static constexpr int STATE_PLAYING = 2;
    static constexpr int STATE_END = 3;

    static constexpr float SPEED_PREPARED = 0.03f;
    static constexpr float SPEED_SURVIVOR = 0.05f;
    static constexpr float SPEED_EXTREME = 0.07f;
    static constexpr float HEAD_START_WHEN_LOW = 0.2f;
    static constexpr float HEAD_START_WHEN_NOT_HIGH = 0.1f;
    static constexpr float FULL = 0.999f;
    // A frame that took longer than this (the window was dragged, the machine stalled) counts as
    // this long: the player never loses seconds they could not see.
    static constexpr double LONGEST_STEP_SECONDS = 0.1;

    Engine::Image* reactionTimeImage = nullptr;
    float currentProgress = 0;
    MultipleRemaining* energy = nullptr;
    MultipleRemaining* condition = nullptr;
    GameDifficulty* difficulty = nullptr;
    int currentState = STATE_IDLE;

    static void Reflect(Engine::TypeInfo<AnimalEncounterReactionTimeHandler>& type);

    void BeginReactionTimer();
    void Reset();
    void OnReactedOnTime() { Reset(); }
    void ResetProgressBarSpeed();

    float GetSpeed() const { return progressBarSpeed; }
    bool IsRunning() const { return currentState != STATE_IDLE; }
    // Seconds of real time until the bar is full from where it stands now.
    double SecondsLeft() const;

protected:
    void Awake() override;
    void Update() override;

private:
    float HeadStart(const MultipleRemaining* stat) const;
    void ShowProgress();

    float progressBarSpeed = 0.04f;
    Engine::EventId timeOverId;
};

}  // namespace TarnwickGame
