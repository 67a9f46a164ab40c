#pragma once
// Gives its counter a fresh value at each departure: a drawn value (both bounds included), then a
// modifier for the difficulty level of the game.
#include "core/GameDifficulty.h"
#include "survival/CounterModifier.h"

namespace TarnwickGame {

class ResetOnTravel : public CounterModifier {
public:
    // Marks a third-level modifier the designer has not set.
    static constexpr int UNSET_MODIFIER = -999;

    GameDifficulty* difficulty = nullptr;
    int modifyOnDifficultyLevelOne = 0;
    int modifyOnDifficultyLevelTwo = 0;
    int modifyOnDifficultyLevelThree = UNSET_MODIFIER;
    int setValueToMin = 1;
    int setValueToMax = 1;

    static void Reflect(Engine::TypeInfo<ResetOnTravel>& type);

protected:
    void Awake() override;

private:
    void OnStartedWalking();
};

}  // namespace TarnwickGame
