/*
 * Joins the day and mile counts to fixed text that ends in a blank, without changing any state.
 */
#include "survival/PerishedByFatalWound.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

std::string PerishedByFatalWound::Compose(int days, int miles) const {
    return "After " + std::to_string(days) + " days and " + std::to_string(miles) +
           " miles of travel, fatal injuries caused the end of your journey. ";
}

}  // namespace TarnwickGame
