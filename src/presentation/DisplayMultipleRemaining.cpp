#include "presentation/DisplayMultipleRemaining.h"

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void DisplayMultipleRemaining::Reflect(Engine::TypeInfo<DisplayMultipleRemaining>& type) {
    type.Inherit<StatBarDisplay>();
    type.Field("statText", &DisplayMultipleRemaining::statText);
}

int DisplayMultipleRemaining::StepToward(int d, int c) {
    const int next = StatBarDisplay::StepToward(d, c);
    return next < 1 ? 1 : next;
}

void DisplayMultipleRemaining::Update() {
    if (!remaining) {
        return;
    }
    displayValue = StepToward(displayValue, remaining->GetRemainingCount());
    ShowValue(remaining->GetRemainingMax());
    const bool low = remaining->GetRemainingCount() < lowValueLimit;
    ShowColours(low);
    if (statText) {
        statText->color = low ? lowValueTextColor : defaultTextColor;
    }
}

}  // namespace TarnwickGame
