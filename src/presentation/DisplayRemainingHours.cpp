/*
 * Follows the counter with two readouts: the bar moves one unit per Update toward the count, while
 * the text takes the new count at once. Each remembers what it last showed, so resizing and
 * rewriting happen only on a change.
 */
#include "presentation/DisplayRemainingHours.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void DisplayRemainingHours::Reflect(Engine::TypeInfo<DisplayRemainingHours>& type) {
    type.Field("barRectCurrentValue", &DisplayRemainingHours::barRectCurrentValue)
        .Field("currentValueText", &DisplayRemainingHours::currentValueText)
        .Field("multiplier", &DisplayRemainingHours::multiplier);
}

// Zero or less gives a blank label and 1 to 59 the vague phrase. From 60 on the hours are rounded
// up, so 60 gives "1 HOUR" and 61 already "2 HOURS".
std::string DisplayRemainingHours::TextFor(int minutes) {
    if (minutes <= 0) {
        return "";
    }
    if (minutes < 60) {
        return "HOUR OR SO";
    }
    const int hours = WidgetSupport::CeilDiv(minutes, 60);
    return hours == 1 ? "1 HOUR" : std::to_string(hours) + " HOURS";
}

void DisplayRemainingHours::Awake() {
    remaining = RequireComponent<MultipleRemaining>("a counter (MultipleRemaining)");
}

void DisplayRemainingHours::Update() {
    if (!remaining) {
        return;
    }
    const int count = remaining->GetRemainingCount();
    if (displayValue < count) {
        ++displayValue;
    } else if (displayValue > count) {
        --displayValue;
    }
    // shownValue starts at INT_MIN, so the first Update sizes the bar even when the value is 0.
    // With the default multiplier of 2, a value of 30 is 60 wide.
    if (barRectCurrentValue && displayValue != shownValue) {
        shownValue = displayValue;
        barRectCurrentValue->SetSize(static_cast<float>(displayValue * multiplier),
                                     static_cast<float>(height));
    }
    if (currentValueText && count != shownCount) {
        shownCount = count;
        currentValueText->SetText(TextFor(count));
    }
}

}  // namespace TarnwickGame
