#include "wildlife/PlaceTrap.h"

#include "actions/GenericActionHandler.h"
#include "core/MultipleRemaining.h"
#include "engine/EventBus.h"

namespace TarnwickGame {

namespace {

template <class Part>
std::string Joined(const std::vector<RequiredGear>& gear, Part part) {
    std::string text;
    for (const RequiredGear& entry : gear) {
        if (!entry.GetRemaining()) {
            continue;
        }
        if (!text.empty()) {
            text += ", ";
        }
        text += part(entry) + " " + entry.GetRemaining()->GetItemName();
    }
    return text;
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
        .Method("SetTrap", &PlaceTrap::SetTrap)
        .Raises("CraftedTrap");
}

bool PlaceTrap::CanBePlaced() const {
    for (const RequiredGear& entry : ConsumesGear) {
        if (!entry.GetRemaining() || !entry.GetCanBeCrafted()) {
            return false;
        }
    }
    return !placedTraps->ReachedMaxRemaining();
}

std::string PlaceTrap::NeedsText() const {
    return Joined(ConsumesGear, [](const RequiredGear& e) { return std::to_string(e.amount); });
}

std::string PlaceTrap::HasText() const {
    return Joined(ConsumesGear, [](const RequiredGear& e) {
        return std::to_string(e.GetRemaining()->GetRemainingCount());
    });
}

void PlaceTrap::SetTrap() {
    if (placedTraps->ReachedMaxRemaining()) {
        genericActionHandler->ShowNotification("这里放不下更多这种陷阱了。");
        return;
    }
    if (!CanBePlaced()) {
        genericActionHandler->ShowNotification("我需要 " + NeedsText() + ". 我目前有 " + HasText());
        return;
    }
    for (const RequiredGear& entry : ConsumesGear) {
        entry.GetRemaining()->ReduceRemainingCountBy(entry.amount);
    }
    placedTraps->IncreaseRemainingCountBy(1);
    genericActionHandler->ShowActionUI(placeActionTitle, placedText, placingTime, placingClip);
    Bus().Raise("CraftedTrap");
}

}  // namespace TarnwickGame
