/*
 * Turns the count of one item into a yes or no and into a modifier of 20 or 0, read anew on each
 * call.
 */
#include "wildlife/ScentMaskHandler.h"

#include "engine/SceneObject.h"

#include "core/MultipleRemaining.h"

namespace TarnwickGame {

void ScentMaskHandler::Reflect(Engine::TypeInfo<ScentMaskHandler>& type) {
    type.Field("scentMaskItem", &ScentMaskHandler::scentMaskItem).Required();
}

bool ScentMaskHandler::GetHasScentMask() const {
    return scentMaskItem && scentMaskItem->GetRemainingCount() > 0;
}

// No item wired gives 0, the same as none held.
int ScentMaskHandler::GetScentMaskModifier() const {
    return scentMaskItem && scentMaskItem->HasOneOrMoreRemaining() ? SCENT_MASK_MODIFIER : 0;
}

}  // namespace TarnwickGame
