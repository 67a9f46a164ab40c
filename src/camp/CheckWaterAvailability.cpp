/*
 * Repaints the label at every Update from the source's CanBeFilled, so changes in gear or storage
 * room show without any event. Update follows both pointers directly, so both have to be set.
 */
#include "camp/CheckWaterAvailability.h"

#include "camp/CollectWater.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void CheckWaterAvailability::Reflect(Engine::TypeInfo<CheckWaterAvailability>& type) {
    using C = CheckWaterAvailability;
    type.Field("displaytext", &C::displaytext)
        .Required()
        .Field("waterSource", &C::waterSource)
        .Required()
        .Field("waterAvailableColor", &C::waterAvailableColor)
        .Field("waterNotAvailableColor", &C::waterNotAvailableColor);
}

void CheckWaterAvailability::Update() {
    displaytext->color = waterSource->CanBeFilled() ? waterAvailableColor : waterNotAvailableColor;
}

}  // namespace TarnwickGame
