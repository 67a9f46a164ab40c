/*
 * Words the death by cold from days and miles, choosing the day word through GetDaysText, and
 * overrides the missing-miles report with its own error.
 */
#include "survival/PerishedByHypothermia.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

std::string PerishedByHypothermia::Compose(int days, int miles) const {
    return "After " + std::to_string(days) + " " + GetDaysText(days) + " and " +
           std::to_string(miles) + " miles of travel, the coldness shut down your body. ";
}

void PerishedByHypothermia::ReportMissingMiles() {
    Logger().Error("auch", &Object());
}

}  // namespace TarnwickGame
