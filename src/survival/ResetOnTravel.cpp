/*
 * Rerolls a counter each time walking starts. Awake only reports a doubtful setup and changes
 * nothing; the handler overwrites the count with a draw and then, if a difficulty is bound, adds
 * the modifier of the matching level. The old count has no effect on the new one.
 */
#include "survival/ResetOnTravel.h"

#include "engine/Log.h"
#include "survival/InclusiveDraw.h"

namespace TarnwickGame {

void ResetOnTravel::Reflect(Engine::TypeInfo<ResetOnTravel>& type) {
    type.Inherit<CounterModifier>();
    type.Field("difficulty", &ResetOnTravel::difficulty);
    type.Field("modifyOnDifficultyLevelOne", &ResetOnTravel::modifyOnDifficultyLevelOne);
    type.Field("modifyOnDifficultyLevelTwo", &ResetOnTravel::modifyOnDifficultyLevelTwo);
    type.Field("modifyOnDifficultyLevelThree", &ResetOnTravel::modifyOnDifficultyLevelThree);
    type.Field("setValueToMin", &ResetOnTravel::setValueToMin);
    type.Field("setValueToMax", &ResetOnTravel::setValueToMax);
    type.Listens("StartedWalking", &ResetOnTravel::OnStartedWalking);
}

void ResetOnTravel::Awake() {
    CounterModifier::Awake();
    if (!difficulty) {
        Logger().Error(Name(), &Object());
    }
    // Only the marker value is reported: a modifier of 0 is a valid setting and gives no warning.
    if (modifyOnDifficultyLevelThree == UNSET_MODIFIER) {
        Logger().Warning("difficulty level 3 modifier is bad: " + Name(), &Object());
    }
}

void ResetOnTravel::OnStartedWalking() {
    if (!remaining) {
        return;
    }
    // Must come before the modifiers, which add to it: a draw of 3 and a modifier of 2 ask for 5.
    // Without a difficulty the plain draw stands.
    remaining->SetRemainingCountTo(InclusiveDraw(Rng(), setValueToMin, setValueToMax));
    if (!difficulty) {
        return;
    }
    // Three separate tests, not a chain: one modifier is added only as long as a single level
    // answers true.
    if (difficulty->IsCamperDifficulty()) {
        remaining->IncreaseRemainingCountBy(modifyOnDifficultyLevelOne);
    }
    if (difficulty->IsSurvivorDifficulty()) {
        remaining->IncreaseRemainingCountBy(modifyOnDifficultyLevelTwo);
    }
    if (difficulty->IsExtremeDifficulty()) {
        remaining->IncreaseRemainingCountBy(modifyOnDifficultyLevelThree);
    }
}

}  // namespace TarnwickGame
