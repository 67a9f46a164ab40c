/*
 * Turns the minutes on a MultipleRemaining counter into an hours label and a day or night look.
 * Counts above 720 are day and the rest night, with the hours rounded up within each part. Show
 * sets background and colour on every call but rewrites the text only when the count has changed.
 */
#include "presentation/DisplayDaylightRemainingHours.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void DisplayDaylightRemainingHours::Reflect(Engine::TypeInfo<DisplayDaylightRemainingHours>& type) {
    using W = DisplayDaylightRemainingHours;
    type.Field("currentValueText", &W::currentValueText)
        .Required()
        .Field("nightBackgroundGO", &W::nightBackgroundGO)
        .Field("daycolor", &W::daycolor)
        .Field("nightcolor", &W::nightcolor);
}

std::string DisplayDaylightRemainingHours::TextFor(int daylight) {
    if (daylight > DAY_STARTS_AFTER) {
        // Only the part above 720 is daylight: 800 leaves 80 minutes, which round up to 2 hours,
        // and 721 gives 1.
        const int hours = WidgetSupport::CeilDiv(daylight - DAY_STARTS_AFTER, 60);
        if (hours == 1) {
            return "剩余1小时日光";
        }
        if (hours == 0) {
            return "日光不足1小时";
        }
        return std::to_string(hours) + " 剩余日照小时数";
    }
    // At night the whole count is darkness: 90 gives 2, while 60 and below, zero included, share
    // the one-hour text.
    const int hours = WidgetSupport::CeilDiv(daylight, 60);
    if (hours <= 1) {
        return "剩余1小时黑暗";
    }
    return std::to_string(hours) + " 剩余小时黑暗";
}

void DisplayDaylightRemainingHours::Awake() {
    remaining = RequireComponent<MultipleRemaining>("the daylight counter (MultipleRemaining)");
}

void DisplayDaylightRemainingHours::Show() {
    if (!remaining) {
        return;
    }
    const int count = remaining->GetRemainingCount();
    const bool day = count > DAY_STARTS_AFTER;
    WidgetSupport::SetShown(nightBackgroundGO, !day);
    if (!currentValueText) {
        return;
    }
    currentValueText->color = day ? daycolor : nightcolor;
    if (count != shownCount) {
        shownCount = count;
        currentValueText->SetText(TextFor(count));
    }
}

}  // namespace TarnwickGame
