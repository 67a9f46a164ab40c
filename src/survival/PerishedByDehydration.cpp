/*
 * Sets both numbers into fixed wording, ending in a blank; the report of missing miles is left to
 * the base.
 */
#include "survival/PerishedByDehydration.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

std::string PerishedByDehydration::Compose(int days, int miles) const {
    return "After " + std::to_string(days) + " days and " + std::to_string(miles) +
           " miles of travel, extreme thirst shut down your body. ";
}

}  // namespace TarnwickGame
