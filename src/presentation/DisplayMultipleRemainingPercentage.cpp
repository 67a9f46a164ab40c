/*
 * Glides displayValue toward the counter's count, one StepToward per Update, and writes it either
 * as a percentage of the maximum or as a plain number followed by postText. The text is rebuilt
 * only when the glided value or the maximum differs from what was last shown.
 */
#include "presentation/DisplayMultipleRemainingPercentage.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void DisplayMultipleRemainingPercentage::Reflect(
    Engine::TypeInfo<DisplayMultipleRemainingPercentage>& type) {
    using W = DisplayMultipleRemainingPercentage;
    type.Field("display", &W::display)
        .Required()
        .Field("showAsPercent", &W::showAsPercent)
        .Field("postText", &W::postText);
}

// The tests follow one another, so one call can take several steps: from 0 toward 250 it adds 100,
// 10 and 1 and returns 111. The margins of 100 and 20 keep the big steps from overshooting.
int DisplayMultipleRemainingPercentage::StepToward(int v, int c) {
    if (v < c - 100) {
        v += 100;
    }
    if (v > c + 100) {
        v -= 100;
    }
    if (v < c - 20) {
        v += 10;
    }
    if (v < c) {
        v += 1;
    }
    if (v > c + 20) {
        v -= 10;
    }
    if (v > c) {
        v -= 1;
    }
    return v;
}

void DisplayMultipleRemainingPercentage::Awake() {
    remaining = RequireComponent<MultipleRemaining>("a counter (MultipleRemaining)");
}

void DisplayMultipleRemainingPercentage::Update() {
    if (!remaining) {
        return;
    }
    displayValue = StepToward(displayValue, remaining->GetRemainingCount());
    const int max = remaining->GetRemainingMax();
    if (!display || (displayValue == shownValue && max == shownMax)) {
        return;
    }
    shownValue = displayValue;
    shownMax = max;
    if (!showAsPercent) {
        display->SetText(std::to_string(displayValue) + postText);
        return;
    }
    // The product is computed as long long so that a large value cannot overflow it. Rounding up
    // shows 1 of 300 as 1 %, and a maximum of zero gives 0 instead of a division by zero.
    const int percent = max > 0 ? WidgetSupport::CeilDiv(100LL * displayValue, max) : 0;
    display->SetText(std::to_string(percent) + " %");
}

}  // namespace TarnwickGame
