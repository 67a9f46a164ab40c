#include "survival/FillWounds.h"

namespace TarnwickGame {

void FillWounds::Reflect(Engine::TypeInfo<FillWounds>& type) {
    type.Field("injuriesFill", &FillWounds::injuriesFill);
    type.Field("survivorInjuries", &FillWounds::survivorInjuries);
}

void FillWounds::Awake() {
    if (!injuriesFill) {
        LogMissing("injuriesFill");
    }
    if (!survivorInjuries) {
        LogMissing("survivorInjuries");
    }
}

void FillWounds::Update() {
    if (injuriesFill && survivorInjuries) {
        injuriesFill->SetFillAmount(static_cast<float>(survivorInjuries->GetRemainingCount()) /
                                    FULL_AT);
    }
}

}  // namespace TarnwickGame
