#include "core/UniqueIdChecker.h"

#include <fmt/format.h>

#include "core/UniqueId.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void UniqueIdChecker::Awake() {
    Logger().Info("*** checking unique ids ***", &Object());
    // Hidden objects count too: an achievement waiting in an inactive container still needs its
    // own id.
    const auto all = Object().GetScene().FindAll<UniqueId>(true);
    for (const UniqueId* one : all) {
        for (const UniqueId* other : all) {
            if (one != other && one->GetId() == other->GetId()) {
                Logger().Warning(
                    fmt::format("{} has the same unique id \"{}\" as {}", one->Object().Path(),
                                one->GetId(), other->Object().Path()),
                    &one->Object());
            }
        }
    }
    Logger().Info("*** completed checking unique ids ***", &Object());
}

}  // namespace TarnwickGame
