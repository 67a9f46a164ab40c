/*
 * Moves the bar's value toward the counter's count on each Update, and returns early once the bar
 * already shows the current state.
 */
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
    const int max = remaining->GetRemainingMax();
    const bool low = count < lowValueLimit;
    // Most frames of most bars: settled on the count.
    if (Shows(count, max, low)) {
        return;
    }
    // This is the class's own StepToward, which hides the base one and holds the result at 1 or
    // more.
    displayValue = StepToward(displayValue, count);
    ShowValue(max);
    // ShowColours stands first so that it runs even without a statText; its result decides whether
    // the name is recoloured.
    if (ShowColours(low) && statText) {
        statText->color = low ? lowValueTextColor : defaultTextColor;
    }
}

}  // namespace TarnwickGame
