/*
 * Draws one entry of a list at random, raises its remaining count by one and returns it. Reflect
 * registers the list and the draw by name. An empty list or a null entry is logged and returns
 * null.
 */
#include "gamestate/AddOneRandomStartingGear.h"

#include <string>

#include "core/MultipleRemaining.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void AddOneRandomStartingGear::Reflect(Engine::TypeInfo<AddOneRandomStartingGear>& type) {
    type.Field("randomStartingGear", &AddOneRandomStartingGear::randomStartingGear);
    type.Method("GetOneRandom", &AddOneRandomStartingGear::GetOneRandom);
}

MultipleRemaining* AddOneRandomStartingGear::GetOneRandom() {
    if (randomStartingGear.empty()) {
        Logger().Warning("random starting gear is empty", &Object());
        return nullptr;
    }
    const int index = Rng().Range(0, static_cast<int>(randomStartingGear.size()));
    MultipleRemaining* drawn = randomStartingGear[static_cast<std::size_t>(index)];
    // An empty slot is not drawn again: this call then raises no count.
    if (!drawn) {
        LogMissing("randomStartingGear entry " + std::to_string(index));
        return nullptr;
    }
    drawn->IncreaseRemainingCountByOne();
    return drawn;
}

}  // namespace TarnwickGame
