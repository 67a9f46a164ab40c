// The check of characters the game's font cannot draw: every label of the scene against the font
// the game itself would open, so a text that would show empty boxes fails the check.
#include <fmt/format.h>

#include "app/ContentCheck.h"
#include "backends/sdl/FontCoverage.h"
#include "engine/Scene.h"

namespace Tarnwick {

void CheckFontCoverage(const CheckedScene& scene, std::vector<CheckProblem>& problems) {
    if (!scene.loaded.scene) {
        return;
    }
    std::vector<Engine::FontGap> gaps;
    std::string error;
    if (!Engine::FontCoverage::CheckWithGameFont(*scene.loaded.scene, gaps, error)) {
        problems.push_back(CheckProblem{scene.file, 0, "", error});
        return;
    }
    for (const auto& gap : gaps) {
        problems.push_back(CheckProblem{scene.file, 0, gap.objectPath,
                                        fmt::format("the font cannot draw \"{}\"", gap.missing)});
    }
}

}  // namespace Tarnwick
