#include "presentation/DisplayMultipleRemaining.h"

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void DisplayMultipleRemaining::Reflect(Engine::TypeInfo<DisplayMultipleRemaining>& type) {
    type.Inherit<StatBarDisplay>();
    type.Field("statText", &DisplayMultipleRemaining::statText);
}

void DisplayMultipleRemaining::Update() {
    if (!remaining) {
        return;
    }
    const int count = remaining->GetRemainingCount();
    displayValue = StepToward(displayValue, count);
    ShowValue(remaining->GetRemainingMax());
    const bool low = count < lowValueLimit;
    if (ShowColours(low) && statText) {
        statText->color = low ? lowValueTextColor : defaultTextColor;
    }
}

}  // namespace TarnwickGame
