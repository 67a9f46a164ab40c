/*
 * Both questions share one search that also writes lightsourcename, so the name belongs to
 * whichever of them last found something.
 */
#include "core/LightsourceHandler.h"

#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void LightsourceHandler::Reflect(Engine::TypeInfo<LightsourceHandler>& type) {
    type.Field("lightsources", &LightsourceHandler::lightsources);
    type.Field("portablelightsources", &LightsourceHandler::portablelightsources);
}

bool LightsourceHandler::FindIn(const std::vector<MultipleRemaining*>& list) {
    for (const MultipleRemaining* source : list) {
        // Null entries are skipped, and a count below zero still counts as held.
        if (source && source->GetRemainingCount() != 0) {
            lightsourcename = source->GetItemName();
            return true;
        }
    }
    return false;
}

}  // namespace TarnwickGame
