#include "gamestate/IncreaseStartingGear.h"

#include <string>

#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void IncreaseStartingGear::Reflect(Engine::TypeInfo<IncreaseStartingGear>& type) {
    type.Field("startingGearToIncrease", &IncreaseStartingGear::startingGearToIncrease);
    type.Method("Increase", &IncreaseStartingGear::Increase);
}

void IncreaseStartingGear::Increase() {
    for (std::size_t i = 0; i < startingGearToIncrease.size(); ++i) {
        if (MultipleRemaining* gear = startingGearToIncrease[i]) {
            gear->IncreaseRemainingCountByOne();
        } else {
            // One broken entry must not cost the player the rest of the extras.
            LogMissing("startingGearToIncrease entry " + std::to_string(i));
        }
    }
}

}  // namespace TarnwickGame
