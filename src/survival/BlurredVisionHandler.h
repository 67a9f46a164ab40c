#pragma once
// The near-death look: a picture of wounds and a blurred veil over the screen while condition,
// hydration or body heat are very low or venom is in the blood. It starts at the lower thresholds
// and ends only above the higher ones, so it does not flicker as a stat hovers at one line. Cut
// scenes hide it; game over hides it for good. Where the setting is automatic, a phone that draws
// fewer than 20 frames a second in the first two seconds has it switched off.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class MultipleRemaining;
class ToggleBlurSetting;

class BlurredVisionHandler : public Engine::Component {
public:
    static constexpr int WOUND_SPRITE_OFF = 0;
    static constexpr int WOUND_SPRITE_PLAY_BEGIN = 1;
    static constexpr int WOUND_SPRITE_PLAYING = 2;
    static constexpr int WOUND_SPRITE_PLAY_END = 3;
    static constexpr int WOUND_CUTSCENE_PLAYING = 10;
    static constexpr int WOUND_CUTSCENE_ENDED = 11;

    // Starts at or below these (condition) or below them (hydration, body heat) ...
    static constexpr int START_CONDITION_AT_MOST = 3;
    static constexpr int START_BELOW = 50;
    // ... and ends once condition is at least this and the others above this.
    static constexpr int END_CONDITION_AT_LEAST = 6;
    static constexpr int END_ABOVE = 60;
    static constexpr double FPS_TEST_SECONDS = 2;

    MultipleRemaining* bodyheat = nullptr;
    MultipleRemaining* hydration = nullptr;
    MultipleRemaining* survivorCondition = nullptr;
    MultipleRemaining* snakebite = nullptr;
    ToggleBlurSetting* blurSetting = nullptr;  // optional: without it the overlay is always on
    Engine::SceneObject* blur = nullptr;       // the blurred veil, switched off at game over
    bool blurcamera = false;
    Engine::SceneObject* woundSpriteGO = nullptr;
    int currentWoundSpriteState = WOUND_SPRITE_OFF;
    int framesPerSecondCount = 0;
    bool hasBegunCheckingAutoBlur = false;
    bool completedCheckingAutoBlur = false;

    static void Reflect(Engine::TypeInfo<BlurredVisionHandler>& type);

    bool IsGameOver() const { return gameover_; }

protected:
    void Update() override;

private:
    void StepOverlay();
    void RunFrameRateTest();
    void ShowOverlay(bool shown);
    bool StatsCallForOverlay() const;
    bool StatsAllowEnd() const;
    void OnGameOver();
    void OnCutSceneBegins() { currentWoundSpriteState = WOUND_CUTSCENE_PLAYING; }
    void OnCutSceneEnds() { currentWoundSpriteState = WOUND_CUTSCENE_ENDED; }

    bool gameover_ = false;
    double fpstimerend_ = 0;
    int tresholdToDisableBlurIfFPSlessThan_ = 20;
};

}  // namespace TarnwickGame
