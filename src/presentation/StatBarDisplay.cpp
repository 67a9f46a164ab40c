/*
 * Draws the stat bars: fill, percentage and colours. The inline ShowValue and ShowColours in the
 * header compare with what was last drawn and call Redraw or Recolour only on a change. The three
 * widgets are optional, and each is checked before it is used.
 */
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

void StatBarDisplay::Awake() {
    remaining = RequireComponent<MultipleRemaining>("a counter (MultipleRemaining)");
}

// Records the drawn value and maximum, which is what lets ShowValue and Shows skip an unchanged
// bar.
void StatBarDisplay::Redraw(int max) {
    shownValue = displayValue;
    shownMax = max;
    // A maximum of zero or less gives an empty bar instead of a division by zero; 250 of 1000
    // gives 0.25, a quarter fill and "25 %".
    const float fraction = max > 0 ? static_cast<float>(displayValue) / static_cast<float>(max) : 0;
    if (statBarImage) {
        statBarImage->SetFillAmount(fraction);
    }
    if (statValueText) {
        // Worked in float as the fill is, so 15 of 1000 is a half and goes to the even 2.
        const int percent = static_cast<int>(std::nearbyint(fraction * 100.0f));
        // A bar gliding unit by unit keeps its whole percent for ten frames of a thousand.
        if (percent != shownPercent_) {
            shownPercent_ = percent;
            statValueText->SetText(std::to_string(percent) + " %");
        }
    }
}

// shownLow_ starts at -1, equal to neither false nor true, so the first ShowColours call gets here
// whichever state the bar is in.
void StatBarDisplay::Recolour(bool low) {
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
