/*
 * Turns one unit of raw food into one unit of its cooked counterpart per call of Cook, as long as
 * the campfire counter is not empty. The two lists run in parallel, and the order of raw decides
 * what is cooked first. Success is announced by an event, while refusals go to the action handler.
 */
#include "camp/CookOnFire.h"

#include "actions/GenericActionHandler.h"
#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "engine/EventBus.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void CookOnFire::Reflect(Engine::TypeInfo<CookOnFire>& type) {
    type.Field("genericActionHandler", &CookOnFire::genericActionHandler)
        .Required()
        .Field("campfire", &CookOnFire::campfire)
        .Required()
        .Field("raw", &CookOnFire::raw)
        .Field("cooked", &CookOnFire::cooked)
        .Method("Cook", &CookOnFire::Cook)
        .Raises("CookSomething");
}

bool CookOnFire::HasSomethingToCook() const {
    for (const MultipleRemaining* food : raw) {
        if (food && food->GetRemainingCount() > 0) {
            return true;
        }
    }
    return false;
}

void CookOnFire::Cook() {
    // Checked before anything changes, so the loop can use raw's index on cooked without running
    // past its end.
    if (raw.size() != cooked.size()) {
        throw Engine::Error(Object().Path() + ": every raw food needs its cooked one");
    }
    if (campfire->HasNothingRemaining()) {
        genericActionHandler->ShowFailScreen("火没有烧起来，没法烤东西。");
        return;
    }
    for (size_t i = 0; i < raw.size(); ++i) {
        // An unset slot on either side is skipped, not treated as an error. With raw counts 0, 2,
        // 1 the second food drops to 1 and the third waits for a later call.
        if (!raw[i] || !cooked[i] || raw[i]->GetRemainingCount() <= 0) {
            continue;
        }
        raw[i]->ReduceRemainingCountByOne();
        cooked[i]->IncreaseRemainingCountByOne();
        Bus().Raise("CookSomething");
        return;
    }
    genericActionHandler->ShowNotification("我没有可以烤的东西。");
}

}  // namespace TarnwickGame
