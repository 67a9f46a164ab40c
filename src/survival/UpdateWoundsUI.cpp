/*
 * Each update walks the cards in list order and gives those with a wound the next free slot in a
 * row.
 */
#include "survival/UpdateWoundsUI.h"

#include "engine/ui/RectTransform.h"

namespace TarnwickGame {

void UpdateWoundsUI::Reflect(Engine::TypeInfo<UpdateWoundsUI>& type) {
    type.Field("woundTreatments", &UpdateWoundsUI::woundTreatments);
}

void UpdateWoundsUI::Update() {
    int placed = 0;
    for (WoundTreatment* treatment : woundTreatments) {
        if (!treatment || !treatment->HasWound()) {
            continue;
        }
        if (auto* rect = Engine::RectTransform::Of(&treatment->Object())) {
            rect->SetAnchoredPosition(
                Engine::Vector2{FIRST_CARD_X + CARD_SPACING_X * static_cast<float>(placed), 0});
        }
        // Cards skipped above take no slot: with wounds on the first and third card only, these
        // land at 600 and 1400.
        ++placed;
    }
}

}  // namespace TarnwickGame
