#include "presentation/StatBarDisplay.h"

#include <cmath>
#include <string>

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void StatBarDisplay::Reflect(Engine::TypeInfo<StatBarDisplay>& type) {
    using D = StatBarDisplay;
    type.Field("statBarImage", &D::statBarImage)
        .Field("statBarBackgroundImage", &D::statBarBackgroundImage)
        .Field("statValueText", &D::statValueText)
        .Field("defaultBackgroundColor", &D::defaultBackgroundColor)
        .Field("defaultBarColor", &D::defaultBarColor)
        .Field("defaultTextColor", &D::defaultTextColor)
        .Field("lowValueLimit", &D::lowValueLimit)
        .Field("lowValueBackgroundColor", &D::lowValueBackgroundColor)
        .Field("lowValueBarColor", &D::lowValueBarColor)
        .Field("lowValueTextColor", &D::lowValueTextColor);
}

int StatBarDisplay::StepToward(int d, int c) {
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
    return d;
}

void StatBarDisplay::Awake() {
    remaining = RequireComponent<MultipleRemaining>("a counter (MultipleRemaining)");
}

void StatBarDisplay::ShowValue(int max) {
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

void StatBarDisplay::ShowColours(bool low) {
    if (statBarBackgroundImage) {
        statBarBackgroundImage->color = low ? lowValueBackgroundColor : defaultBackgroundColor;
    }
    if (statBarImage) {
        statBarImage->color = low ? lowValueBarColor : defaultBarColor;
    }
    if (statValueText) {
        statValueText->color = low ? lowValueTextColor : defaultTextColor;
    }
}

}  // namespace TarnwickGame
