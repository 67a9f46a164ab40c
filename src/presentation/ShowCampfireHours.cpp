/*
 * Turns a counter's remaining minutes into Chinese text on a label. Awake settles which counter is
 * read, Show reads it and rewrites the label only when the number differs from the last one
 * written, and TextFor does the wording without touching any state.
 */
#include "presentation/ShowCampfireHours.h"

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void ShowCampfireHours::Reflect(Engine::TypeInfo<ShowCampfireHours>& type) {
    type.Field("value", &ShowCampfireHours::value)
        .Field("currentValueText", &ShowCampfireHours::currentValueText)
        .Required();
}

std::string ShowCampfireHours::TextFor(int minutes) {
    if (minutes <= 0) {
        return "无";
    }
    if (minutes <= 20) {
        // The wider gap is how the low minutes have always been written on the fire screen.
        return std::to_string(minutes) + "  分钟";
    }
    if (minutes <= 60) {
        return std::to_string(minutes) + " 分钟";
    }
    // Exactly 60 has already returned as minutes, so hours is at least 1 here: 61 gives 1 and 1,
    // 120 gives 2 and 0, and the zero minutes are still written.
    const int hours = minutes / 60;
    const std::string rest = std::to_string(minutes % 60) + " 分钟";
    if (hours == 1) {
        return "1 小时 " + rest;
    }
    return std::to_string(hours) + " 小时 " + rest;
}

void ShowCampfireHours::Awake() {
    if (!value) {
        value = RequireComponent<MultipleRemaining>("a counter (MultipleRemaining) or value");
    }
}

void ShowCampfireHours::Show() {
    if (!value || !currentValueText) {
        return;
    }
    const int minutes = value->GetRemainingCount();
    // shownMinutes starts at INT_MIN, so a first count of 0 still gets written.
    if (minutes != shownMinutes) {
        shownMinutes = minutes;
        currentValueText->SetText(TextFor(minutes));
    }
}

}  // namespace TarnwickGame
