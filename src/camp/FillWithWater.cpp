/*
 * Adds a fixed amount of rainwater each time the minutes event arrives while the rain and catcher
 * counters both hold something.
 */
#include "camp/FillWithWater.h"

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"

namespace TarnwickGame {

void FillWithWater::Reflect(Engine::TypeInfo<FillWithWater>& type) {
    using F = FillWithWater;
    // The catcher is not marked required, since Awake fills it in.
    type.Field("rain", &F::rain)
        .Required()
        .Field("raincatcherAtCampsite", &F::raincatcherAtCampsite)
        .Field("collectedRainwater", &F::collectedRainwater)
        .Required();
    type.Listens("GameTimeMinutesPassed", &F::OnMinutesPassed);
}

void FillWithWater::Awake() {
    // The catcher is the counter this sits on, whatever the scene names.
    raincatcherAtCampsite = RequireComponent<MultipleRemaining>("MultipleRemaining");
}

void FillWithWater::OnMinutesPassed(int) {
    // Both counters act as switches: three catchers collect the same 5 units per step as one.
    if (raincatcherAtCampsite && rain->HasOneOrMoreRemaining() &&
        raincatcherAtCampsite->HasOneOrMoreRemaining()) {
        collectedRainwater->IncreaseRemainingCountBy(FILL_PER_STEP);
    }
}

}  // namespace TarnwickGame
