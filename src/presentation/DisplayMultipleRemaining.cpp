#include "presentation/DisplayMultipleRemaining.h"

#include <cmath>
#include <string>

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void DisplayMultipleRemaining::Reflect(Engine::TypeInfo<DisplayMultipleRemaining>& type) {
    using D = DisplayMultipleRemaining;
    type.Field("statBarImage", &D::statBarImage)
        .Field("statBarBackgroundImage", &D::statBarBackgroundImage)
        .Field("defaultBackgroundColor", &D::defaultBackgroundColor)
        .Field("defaultBarColor", &D::defaultBarColor)
        .Field("defaultTextColor", &D::defaultTextColor)
        .Field("lowValueLimit", &D::lowValueLimit)
        .Field("lowValueBackgroundColor", &D::lowValueBackgroundColor)
        .Field("lowValueBarColor", &D::lowValueBarColor)
        .Field("lowValueTextColor", &D::lowValueTextColor)
        .Field("statText", &D::statText)
        .Field("statValueText", &D::statValueText);
}

int DisplayMultipleRemaining::StepToward(int d, int c) {
    if (d < c - 100) {
        d += 50;
    }
    if (d > c + 100) {
        d -= 50;
    }
    if (d < c) {
        d += 1;
    }
    if (d > c) {
        d -= 1;
    }
    return d < 1 ? 1 : d;
}

void DisplayMultipleRemaining::Awake() {
    remaining = RequireComponent<MultipleRemaining>("a counter (MultipleRemaining)");
}

void DisplayMultipleRemaining::Update() {
    if (!remaining) {
        return;
    }
    displayValue = StepToward(displayValue, remaining->GetRemainingCount());
    ShowValue(remaining->GetRemainingMax());
    ShowColours(remaining->GetRemainingCount() < lowValueLimit);
}

void DisplayMultipleRemaining::ShowValue(int max) {
    // The label is rebuilt only when the value moves, so a settled bar costs no allocation.
    if (displayValue == shownValue && max == shownMax) {
        return;
    }
    shownValue = displayValue;
    shownMax = max;
    const float fraction = max > 0 ? static_cast<float>(displayValue) / static_cast<float>(max) : 0;
    if (statBarImage) {
        statBarImage->SetFillAmount(fraction);
    }
    if (statValueText) {
        // Worked in float as the fill is, so 15 of 1000 is a half and goes to the even 2.
        const float percent = std::nearbyint(fraction * 100.0f);
        statValueText->SetText(std::to_string(static_cast<int>(percent)) + " %");
    }
}

void DisplayMultipleRemaining::ShowColours(bool low) {
    if (statBarBackgroundImage) {
        statBarBackgroundImage->color = low ? lowValueBackgroundColor : defaultBackgroundColor;
    }
    if (statBarImage) {
        statBarImage->color = low ? lowValueBarColor : defaultBarColor;
    }
    const Engine::Color& text = low ? lowValueTextColor : defaultTextColor;
    if (statText) {
        statText->color = text;
    }
    if (statValueText) {
        statValueText->color = text;
    }
}

}  // namespace TarnwickGame
