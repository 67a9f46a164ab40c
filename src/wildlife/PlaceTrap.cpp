/*
 * Sets one trap by moving counts between counters: a carried trap or a list of materials goes
 * down, the placed-trap counter goes up, then the timed action is shown and CraftedTrap is raised.
 * SetTrap tries the carried trap first and falls back to materials. The two query methods and the
 * two texts change nothing, so a screen can ask them freely.
 */
#include "wildlife/PlaceTrap.h"

#include "actions/GenericActionHandler.h"
#include "core/MultipleRemaining.h"
#include "engine/EventBus.h"

namespace TarnwickGame {

namespace {

// The entries' texts joined the way the crafting screen joins them: "2 木柴, 1 鱼饵".
template <class Text>
std::string Joined(const std::vector<RequiredGear>& gear, Text text) {
    std::string joined;
    for (const RequiredGear& entry : gear) {
        if (entry.GetRemaining()) {
            joined += (joined.empty() ? "" : ", ") + (entry.*text)();
        }
    }
    return joined;
}

// An empty list counts as at hand, so a carried trap with no extras needs only itself. An entry
// without a counter makes the whole list fail.
bool AllAtHand(const std::vector<RequiredGear>& gear) {
    for (const RequiredGear& entry : gear) {
        if (!entry.GetRemaining() || !entry.GetCanBeCrafted()) {
            return false;
        }
    }
    return true;
}

// Reads each counter without a null check, so call it only after AllAtHand has passed for the same
// list.
void UseUp(const std::vector<RequiredGear>& gear) {
    for (const RequiredGear& entry : gear) {
        entry.GetRemaining()->ReduceRemainingCountBy(entry.amount);
    }
}

}  // namespace

void PlaceTrap::Reflect(Engine::TypeInfo<PlaceTrap>& type) {
    type.Field("genericActionHandler", &PlaceTrap::genericActionHandler)
        .Required()
        .Field("placedTraps", &PlaceTrap::placedTraps)
        .Required()
        .Field("ConsumesGear", &PlaceTrap::ConsumesGear)
        .Field("placingTime", &PlaceTrap::placingTime)
        .Field("placeActionTitle", &PlaceTrap::placeActionTitle)
        .Field("placedText", &PlaceTrap::placedText)
        .Field("placingClip", &PlaceTrap::placingClip)
        .Field("carriedTrap", &PlaceTrap::carriedTrap)
        .Field("ConsumesWithCarried", &PlaceTrap::ConsumesWithCarried)
        .Field("setFromCarried", &PlaceTrap::setFromCarried)
        .Field("carriedPlacingTime", &PlaceTrap::carriedPlacingTime)
        .Field("placedCarriedText", &PlaceTrap::placedCarriedText)
        .Method("SetTrap", &PlaceTrap::SetTrap)
        .Raises("CraftedTrap");
}

bool PlaceTrap::CanSetCarriedTrap() const {
    return carriedTrap && carriedTrap->GetRemainingCount() > 0 && AllAtHand(ConsumesWithCarried);
}

bool PlaceTrap::CanBePlaced() const {
    return (CanSetCarriedTrap() || AllAtHand(ConsumesGear)) && !placedTraps->ReachedMaxRemaining();
}

std::string PlaceTrap::NeedsText() const {
    return Joined(ConsumesGear, &RequiredGear::GetConsumesText);
}

std::string PlaceTrap::HasText() const {
    return Joined(ConsumesGear, &RequiredGear::GetYouHaveText);
}

void PlaceTrap::SetTrap() {
    // Checked before either branch, so a full spot costs neither a carried trap nor materials.
    if (placedTraps->ReachedMaxRemaining()) {
        genericActionHandler->ShowNotification("这里放不下更多这种陷阱了。");
        return;
    }
    // A carried trap that lacks its extras, such as bait, fails here and the materials are tried
    // instead.
    if (CanSetCarriedTrap()) {
        carriedTrap->ReduceRemainingCountBy(1);
        UseUp(ConsumesWithCarried);
        placedTraps->IncreaseRemainingCountBy(1);
        if (setFromCarried) {
            setFromCarried->IncreaseRemainingCountBy(1);
        }
        genericActionHandler->ShowActionUI(placeActionTitle, placedCarriedText, carriedPlacingTime,
                                           placingClip);
        Bus().Raise("CraftedTrap");
        return;
    }
    // Room and the carried trap are settled by now, so this comes down to the materials, which are
    // the only needs the notice lists.
    if (!CanBePlaced()) {
        genericActionHandler->ShowNotification("我需要 " + NeedsText() + ". 我目前有 " + HasText());
        return;
    }
    UseUp(ConsumesGear);
    placedTraps->IncreaseRemainingCountBy(1);
    genericActionHandler->ShowActionUI(placeActionTitle, placedText, placingTime, placingClip);
    // Raised after the counters have changed, so listeners already find the new trap counted.
    Bus().Raise("CraftedTrap");
}

}  // namespace TarnwickGame
