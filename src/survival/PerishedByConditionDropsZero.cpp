/*
 * Builds the sentence from the two numbers; GetDaysText picks the word after the days, while
 * "miles" is fixed, even for 1.
 */
#include "survival/PerishedByConditionDropsZero.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

std::string PerishedByConditionDropsZero::Compose(int days, int miles) const {
    return "After " + std::to_string(days) + " " + GetDaysText(days) + " and " +
           std::to_string(miles) + " miles of travel in hostile environment, your body shut down. ";
}

// Logs against this object, so the error can be traced to it.
void PerishedByConditionDropsZero::ReportMissingMiles() {
    Logger().Error("auch", &Object());
}

}  // namespace TarnwickGame
