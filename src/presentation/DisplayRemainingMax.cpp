#include "presentation/DisplayRemainingMax.h"

#include <cmath>
#include <string>

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void DisplayRemainingMax::Reflect(Engine::TypeInfo<DisplayRemainingMax>& type) {
    using D = DisplayRemainingMax;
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

int DisplayRemainingMax::StepToward(int d, int c) {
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

void DisplayRemainingMax::Awake() {
    remaining = RequireComponent<MultipleRemaining>("a counter (MultipleRemaining)");
}

void DisplayRemainingMax::Update() {
    if (!remaining) {
        return;
    }
    const int max = remaining->GetRemainingMax();
    displayValue = StepToward(displayValue, max);
    if (displayValue != shownValue || max != shownMax) {
        shownValue = displayValue;
        shownMax = max;
        const float fraction =
            max > 0 ? static_cast<float>(displayValue) / static_cast<float>(max) : 0;
        if (statBarImage) {
            statBarImage->SetFillAmount(fraction);
        }
        if (statValueText) {
            const float percent = std::nearbyint(fraction * 100.0f);
            statValueText->SetText(std::to_string(static_cast<int>(percent)) + " %");
        }
    }
    const bool low = max < lowValueLimit;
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
