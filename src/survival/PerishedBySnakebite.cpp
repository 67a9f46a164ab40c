/*
 * Composes the venom sentence with a day word that follows the number; text appended after it must
 * bring its own space.
 */
#include "survival/PerishedBySnakebite.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

std::string PerishedBySnakebite::Compose(int days, int miles) const {
    return "After " + std::to_string(days) + " " + GetDaysText(days) + " and " +
           std::to_string(miles) + " miles of travel, a venomous bite shut down your body.";
}

void PerishedBySnakebite::ReportMissingMiles() {
    Logger().Error("auch", &Object());
}

}  // namespace TarnwickGame
