/*
 * Turns frame time into a filling bar and raises AnimalEncounterReactionTimeOver once it is full.
 * EncounteredAnimal or NeedsToReact sets the speed and head start and enters STATE_BEGIN; Update
 * then steps through STATE_PLAYING and STATE_END back to idle, with at most one change of state
 * per call. ReactedOnTime puts the bar back to idle from whichever state it is in, so that run
 * ends without the time-over event.
 */
#include "wildlife/AnimalEncounterReactionTimeHandler.h"

#include "engine/SceneObject.h"

#include <algorithm>

#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

namespace TarnwickGame {

void AnimalEncounterReactionTimeHandler::Reflect(
    Engine::TypeInfo<AnimalEncounterReactionTimeHandler>& type) {
    using Self = AnimalEncounterReactionTimeHandler;
    type.Field("reactionTimeImage", &Self::reactionTimeImage)
        .Required()
        .Field("currentProgress", &Self::currentProgress)
        .Field("energy", &Self::energy)
        .Required()
        .Field("condition", &Self::condition)
        .Required()
        .Field("difficulty", &Self::difficulty)
        .Required()
        .Field("currentState", &Self::currentState)
        .Method("BeginReactionTimer", &Self::BeginReactionTimer)
        .Method("Reset", &Self::Reset)
        .Listens("EncounteredAnimal", &Self::BeginReactionTimer)
        .Listens("NeedsToReact", &Self::BeginReactionTimer)
        .Listens("ReactedOnTime", &Self::OnReactedOnTime)
        .Raises("AnimalEncounterReactionTimeOver");
}

void AnimalEncounterReactionTimeHandler::Awake() {
    timeOverId = Bus().Intern("AnimalEncounterReactionTimeOver");
}

// A stat that is not wired counts as high and adds nothing. The caller sums both stats, so energy
// and condition both low start the bar at 0.4, and one low with the other in between at 0.3.
float AnimalEncounterReactionTimeHandler::HeadStart(const MultipleRemaining* stat) const {
    if (!stat || stat->IsHigh()) {
        return 0;
    }
    return stat->IsLow() ? HEAD_START_WHEN_LOW : HEAD_START_WHEN_NOT_HIGH;
}

void AnimalEncounterReactionTimeHandler::BeginReactionTimer() {
    // The level is known by the time an animal can be met; set here, the first encounter of a
    // game runs at its level's speed like every later one.
    ResetProgressBarSpeed();
    currentProgress = HeadStart(energy) + HeadStart(condition);
    ShowProgress();
    currentState = STATE_BEGIN;
}

void AnimalEncounterReactionTimeHandler::Reset() {
    currentProgress = 0;
    currentState = STATE_IDLE;
    ResetProgressBarSpeed();
    ShowProgress();
}

// Throws when the difficulty is missing or unknown. BeginReactionTimer calls this first, so a
// throw there leaves progress and state untouched.
void AnimalEncounterReactionTimeHandler::ResetProgressBarSpeed() {
    switch (difficulty ? difficulty->GetCurrentDifficulty() : -1) {
        case GameDifficulty::DIFFICULTY_LEVEL_PREPARED:
            progressBarSpeed = SPEED_PREPARED;
            break;
        case GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR:
            progressBarSpeed = SPEED_SURVIVOR;
            break;
        case GameDifficulty::DIFFICULTY_LEVEL_EXTREME:
            progressBarSpeed = SPEED_EXTREME;
            break;
        default:
            throw Engine::Error("no such difficulty exists - animal encounter reaction");
    }
}

// An empty bar at SPEED_SURVIVOR gives 0.999 / 0.05, about 20 seconds. Progress can pass FULL
// before the bar ends, hence the floor at zero.
double AnimalEncounterReactionTimeHandler::SecondsLeft() const {
    return std::max(0.0, static_cast<double>(FULL - currentProgress) / progressBarSpeed);
}

void AnimalEncounterReactionTimeHandler::ShowProgress() {
    if (reactionTimeImage) {
        reactionTimeImage->SetFillAmount(currentProgress);
    }
}

void AnimalEncounterReactionTimeHandler::Update() {
    if (IsRunning()) {
        WantNextFrame();
    }
    switch (currentState) {
        case STATE_BEGIN:
            // The frame of the start may carry the time of the screen that led here; the bar
            // starts on the next one.
            currentState = STATE_PLAYING;
            break;
        case STATE_PLAYING: {
            // At SPEED_EXTREME the cap limits one frame to 0.1 * 0.07 = 0.007 of the bar.
            const double step = std::min(Clock().unscaledDeltaTime, LONGEST_STEP_SECONDS);
            currentProgress += static_cast<float>(step) * progressBarSpeed;
            ShowProgress();
            // Passing FULL only changes the state; the event waits for the next Update, so a
            // ReactedOnTime that arrives in between still cancels it.
            if (currentProgress > FULL) {
                currentState = STATE_END;
            }
            break;
        }
        case STATE_END:
            currentProgress = 1;
            ShowProgress();
            // Idle must be set before the event goes out: a listener that starts a new run during
            // Raise would otherwise have its STATE_BEGIN overwritten.
            currentState = STATE_IDLE;
            Bus().Raise(timeOverId);
            break;
        default:
            break;
    }
}

}  // namespace TarnwickGame
