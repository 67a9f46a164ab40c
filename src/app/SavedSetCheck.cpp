// The check of unique ids within each saved set: counters are saved and found again by id, so
// two counters with one id would overwrite each other in a save file.
#include <fmt/format.h>

#include <map>

#include "app/ContentCheck.h"
#include "core/MultipleRemaining.h"
#include "core/SaveDataArray.h"
#include "engine/Scene.h"

namespace Tarnwick {

void CheckSavedSetIds(const CheckedScene& scene, std::vector<CheckProblem>& problems) {
    for (auto* set : scene.loaded.scene->FindAll<TarnwickGame::SaveDataArray>(true)) {
        std::map<std::string, const TarnwickGame::MultipleRemaining*> seen;
        for (const auto* counter : set->saveDataArray) {
            if (!counter) {
                continue;
            }
            const std::string id = counter->GetUniqueId();
            auto [at, inserted] = seen.emplace(id, counter);
            if (inserted) {
                continue;
            }
            const std::string message =
                at->second == counter
                    ? fmt::format("the counter {} is listed twice in the saved set of {}",
                                  counter->Object().Path(), set->Object().Path())
                    : fmt::format("duplicate unique id \"{}\" in the saved set of {}: {} and {}",
                                  id, set->Object().Path(), at->second->Object().Path(),
                                  counter->Object().Path());
            problems.push_back({scene.file, 0, counter->Object().Path(), message});
        }
    }
}

}  // namespace Tarnwick
