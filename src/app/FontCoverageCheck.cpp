// The check of characters the game's font cannot draw. It needs the font loading of the screens
// work; until that lands this check finds nothing.
#include "app/ContentCheck.h"

namespace Tarnwick {

void CheckFontCoverage(const CheckedScene& scene, std::vector<CheckProblem>& problems) {
    (void)scene;
    (void)problems;
}

}  // namespace Tarnwick
