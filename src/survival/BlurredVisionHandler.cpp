/*
 * Shows a wound overlay while the survivor's stats are bad and, when a blur camera is set,
 * measures the frame rate to decide whether automatic blur stays on. Update runs both until the
 * game is over. The overlay is a small state machine kept in currentWoundSpriteState: one set of
 * thresholds starts it, another ends it, and cut scenes have states of their own.
 */
#include "survival/BlurredVisionHandler.h"

#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "survival/ToggleBlurSetting.h"

namespace TarnwickGame {

void BlurredVisionHandler::Reflect(Engine::TypeInfo<BlurredVisionHandler>& type) {
    type.Field("bodyheat", &BlurredVisionHandler::bodyheat).Required();
    type.Field("hydration", &BlurredVisionHandler::hydration).Required();
    type.Field("survivorCondition", &BlurredVisionHandler::survivorCondition).Required();
    type.Field("snakebite", &BlurredVisionHandler::snakebite).Required();
    type.Field("blurSetting", &BlurredVisionHandler::blurSetting);
    type.Field("blur", &BlurredVisionHandler::blur);
    type.Field("blurcamera", &BlurredVisionHandler::blurcamera);
    type.Field("woundSpriteGO", &BlurredVisionHandler::woundSpriteGO).Required();
    type.Field("currentWoundSpriteState", &BlurredVisionHandler::currentWoundSpriteState);
    type.Field("framesPerSecondCount", &BlurredVisionHandler::framesPerSecondCount);
    type.Field("hasBegunCheckingAutoBlur", &BlurredVisionHandler::hasBegunCheckingAutoBlur);
    type.Field("completedCheckingAutoBlur", &BlurredVisionHandler::completedCheckingAutoBlur);
    type.Listens("GameOver", &BlurredVisionHandler::OnGameOver);
    type.Listens("CutSceneBegins", &BlurredVisionHandler::OnCutSceneBegins);
    type.Listens("CutSceneEnds", &BlurredVisionHandler::OnCutSceneEnds);
}

void BlurredVisionHandler::Update() {
    if (gameover_) {
        return;
    }
    // The frame-rate test comes first, so a switch-off it makes is already in the setting when the
    // overlay asks for it below.
    if (blurcamera) {
        RunFrameRateTest();
    }
    // Without a blurSetting there is nothing to forbid the overlay, so it runs.
    if (!blurSetting || blurSetting->IsBlurEnabled()) {
        StepOverlay();
    }
}

// Any one bad stat is enough to start, while StatsAllowEnd needs all three of its stats to have
// recovered. Hydration or body heat at exactly START_BELOW does not start the overlay; condition
// at exactly START_CONDITION_AT_MOST does.
bool BlurredVisionHandler::StatsCallForOverlay() const {
    return snakebite->GetRemainingCount() != 0 ||
           survivorCondition->GetRemainingCount() <= START_CONDITION_AT_MOST ||
           hydration->GetRemainingCount() < START_BELOW ||
           bodyheat->GetRemainingCount() < START_BELOW;
}

bool BlurredVisionHandler::StatsAllowEnd() const {
    return survivorCondition->GetRemainingCount() >= END_CONDITION_AT_LEAST &&
           hydration->GetRemainingCount() > END_ABOVE && bodyheat->GetRemainingCount() > END_ABOVE;
}

// One step a frame; venom starts the overlay but does not hold it, so with venom alone the
// overlay shows for two frames out of four.
void BlurredVisionHandler::StepOverlay() {
    // Each state change takes effect on the next step: a bad stat seen on step 1 shows the overlay
    // on step 2, recovery is first looked for on step 3, and hiding follows on step 4 at the
    // earliest.
    switch (currentWoundSpriteState) {
        case WOUND_SPRITE_OFF:
            if (StatsCallForOverlay()) {
                currentWoundSpriteState = WOUND_SPRITE_PLAY_BEGIN;
            }
            break;
        case WOUND_SPRITE_PLAY_BEGIN:
            ShowOverlay(true);
            currentWoundSpriteState = WOUND_SPRITE_PLAYING;
            break;
        case WOUND_SPRITE_PLAYING:
            if (StatsAllowEnd()) {
                currentWoundSpriteState = WOUND_SPRITE_PLAY_END;
            }
            break;
        case WOUND_SPRITE_PLAY_END:
            ShowOverlay(false);
            currentWoundSpriteState = WOUND_SPRITE_OFF;
            break;
        // Hides the overlay on every step, and no case here leaves this state; only a change from
        // outside the switch ends it.
        case WOUND_CUTSCENE_PLAYING:
            ShowOverlay(false);
            break;
        // Goes back through the off state, so the stats are judged afresh on the following step.
        case WOUND_CUTSCENE_ENDED:
            currentWoundSpriteState = WOUND_SPRITE_OFF;
            break;
        default:
            break;
    }
}

void BlurredVisionHandler::RunFrameRateTest() {
    if (!blurSetting || !blurSetting->IsAutoBlurEnabled()) {
        return;
    }
    // Real time since startup, so the length of the test does not depend on game time.
    const double now = Clock().realtimeSinceStartup;
    if (!hasBegunCheckingAutoBlur) {
        fpstimerend_ = now + FPS_TEST_SECONDS;
        hasBegunCheckingAutoBlur = true;
    }
    // The call that starts the timer also counts its own frame, and the call that passes the end
    // time is still counted. The verdict falls on the next call.
    if (!completedCheckingAutoBlur) {
        // Frames are counted at the frame rate: the window must not sleep through the count.
        WantNextFrame();
        ++framesPerSecondCount;
        if (now > fpstimerend_) {
            completedCheckingAutoBlur = true;
        }
        return;
    }
    // The count no longer grows, so the verdict stays the same on later calls. With a threshold of
    // 20, 39 frames switch automatic blur off and 40 leave it on.
    if (framesPerSecondCount < 2 * tresholdToDisableBlurIfFPSlessThan_) {
        blurSetting->SetAutoBlurOff();
    }
}

void BlurredVisionHandler::ShowOverlay(bool shown) {
    woundSpriteGO->SetActive(shown);
}

void BlurredVisionHandler::OnGameOver() {
    // Stops Update from stepping the overlay again after it is hidden below.
    gameover_ = true;
    if (blur) {
        blur->SetActive(false);
    }
    ShowOverlay(false);
}

}  // namespace TarnwickGame
