/*
 * Empties the traps through TakeCatch, reached in two ways: checking them, which reports the catch
 * on the action screen and passes CHECK_MINUTES, and the CollectTrap event, which takes the catch
 * without a report.
 */
#include "wildlife/CheckTraps.h"

#include "actions/GenericActionHandler.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void CheckTraps::Reflect(Engine::TypeInfo<CheckTraps>& type) {
    type.Field("genericActionHandler", &CheckTraps::genericActionHandler)
        .Required()
        .Field("trapsInUseContainer", &CheckTraps::trapsInUseContainer)
        .Required()
        .Field("caughtInTraps", &CheckTraps::caughtInTraps)
        .Method("CheckPlacedTraps", &CheckTraps::CheckPlacedTraps)
        .Listens("CollectTrap", &CheckTraps::OnCollectTrap);
}

bool CheckTraps::HasCatchWaiting() const {
    for (const CatchMultipleRemaining& kind : caughtInTraps) {
        if (kind.GetIsAvailable()) {
            return true;
        }
    }
    return false;
}

std::string CheckTraps::TakeCatch() {
    std::string taken;
    for (const CatchMultipleRemaining& kind : caughtInTraps) {
        int count = 0;
        // The loop ends only because Catch uses up what GetIsAvailable reports; three animals of
        // one kind become a single "x3" entry.
        while (kind.GetIsAvailable()) {
            kind.Catch();
            ++count;
        }
        if (count > 0) {
            taken += (taken.empty() ? "" : ", ") + kind.catchingProduces->GetItemName() + " x" +
                     std::to_string(count);
        }
    }
    return taken;
}

void CheckTraps::CheckPlacedTraps() {
    // A waiting catch is enough to go on even when no trap stands in the container.
    if (trapsInUseContainer->Children().empty() && !HasCatchWaiting()) {
        genericActionHandler->ShowFailScreen("这里没有设下陷阱。");
        return;
    }
    // Taken before the screen is shown, since the text depends on whether anything came out.
    const std::string taken = TakeCatch();
    genericActionHandler->ShowActionUI(
        "查看陷阱...", taken.empty() ? "陷阱里什么也没有。" : "陷阱抓到了东西！我取出了: " + taken,
        CHECK_MINUTES);
}

void CheckTraps::OnCollectTrap() {
    TakeCatch();
}

}  // namespace TarnwickGame
