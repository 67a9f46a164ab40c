/*
 * Polls the injuries count on every update and hands it to the image as a fraction, so 25 becomes
 * 0.25; without both references the bar is left alone.
 */
#include "survival/FillWounds.h"

namespace TarnwickGame {

void FillWounds::Reflect(Engine::TypeInfo<FillWounds>& type) {
    type.Field("injuriesFill", &FillWounds::injuriesFill).Required();
    type.Field("survivorInjuries", &FillWounds::survivorInjuries).Required();
}

void FillWounds::Update() {
    if (injuriesFill && survivorInjuries) {
        injuriesFill->SetFillAmount(static_cast<float>(survivorInjuries->GetRemainingCount()) /
                                    FULL_AT);
    }
}

}  // namespace TarnwickGame
