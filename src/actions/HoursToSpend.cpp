/*
 * Keeps a chosen number of hours and rewrites the label after each change its methods make, so
 * text and number stay in step.
 */
#include "actions/HoursToSpend.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace TarnwickGame {

void HoursToSpend::Reflect(Engine::TypeInfo<HoursToSpend>& type) {
    type.Field("hoursToSpend", &HoursToSpend::hoursToSpend)
        .Field("hoursMin", &HoursToSpend::hoursMin)
        .Field("hoursMax", &HoursToSpend::hoursMax)
        .Method("increaseHoursToSpend", &HoursToSpend::increaseHoursToSpend)
        .Method("decreaseHoursToSpend", &HoursToSpend::decreaseHoursToSpend);
}

std::string HoursToSpend::LabelFor(int hours) {
    if (hours == 1) {
        return "Spend 1 hour";
    }
    return "Spend " + std::to_string(hours) + " hours";
}

void HoursToSpend::Awake() {
    label = RequireComponent<Engine::Text>("a Text label");
    // Each start begins at one hour, whatever the field held before.
    hoursToSpend = 1;
    ShowHours();
}

void HoursToSpend::increaseHoursToSpend(int value) {
    // Only the upper limit is applied, so value should not be negative: 11 plus 3 stops at 12.
    hoursToSpend = std::min(hoursToSpend + value, hoursMax);
    ShowHours();
}

void HoursToSpend::decreaseHoursToSpend(int value) {
    // The lower limit alone applies here: 2 minus 5 stops at 1.
    hoursToSpend = std::max(hoursToSpend - value, hoursMin);
    ShowHours();
}

void HoursToSpend::ShowHours() {
    if (label) {
        label->SetText(LabelFor(hoursToSpend));
    }
}

}  // namespace TarnwickGame
