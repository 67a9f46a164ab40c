/*
 * Changes a count and carries the result to whatever depends on it. A method that alters the count
 * settles remainingCount first, then calls UpdateParent to put the scene object under the
 * container that fits, and last calls Changed to tell the watchers. Configured events are raised
 * along the way, and their listeners may change the same counter, so the order of reads and writes
 * around a raise matters. Weight and carrying space are worked out from the count on request and
 * never stored.
 */
#include "core/MultipleRemaining.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>

#include "core/NameAndInformation.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

namespace {

// Counts live in 32 bits; sums of design-time figures must not wrap around into nonsense.
int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

void MultipleRemaining::Reflect(Engine::TypeInfo<MultipleRemaining>& type) {
    type.Field("itemName", &MultipleRemaining::itemName);
    type.Field("allTab", &MultipleRemaining::allTab);
    type.Field("waterTab", &MultipleRemaining::waterTab);
    type.Field("foodTab", &MultipleRemaining::foodTab);
    type.Field("gearTab", &MultipleRemaining::gearTab);
    type.Field("woodTab", &MultipleRemaining::woodTab);
    type.Field("wildTab", &MultipleRemaining::wildTab);
    type.Field("skipInventory", &MultipleRemaining::skipInventory);
    type.Field("lowValue", &MultipleRemaining::lowValue);
    type.Field("highValue", &MultipleRemaining::highValue);
    type.Field("remainingCount", &MultipleRemaining::remainingCount);
    type.Field("remainingMax", &MultipleRemaining::remainingMax);
    type.Field("takesSpace", &MultipleRemaining::takesSpace);
    type.Field("takesAdditionalSpacePerRemaining",
               &MultipleRemaining::takesAdditionalSpacePerRemaining);
    type.Field("takesAdditionalSpacePerRemainingThree",
               &MultipleRemaining::takesAdditionalSpacePerRemainingThree);
    type.Field("increasesCarryingSpace", &MultipleRemaining::increasesCarryingSpace);
    type.Field("NotifyAfterParentUpdate", &MultipleRemaining::NotifyAfterParentUpdate);
    type.Field("NotifyAfterParentUpdateEvent", &MultipleRemaining::NotifyAfterParentUpdateEvent);
    type.Field("NotifyAfterIncreaseFromZeroToMore",
               &MultipleRemaining::NotifyAfterIncreaseFromZeroToMore);
    type.Field("NotifyAfterIncreaseFromZeroToMoreEvent",
               &MultipleRemaining::NotifyAfterIncreaseFromZeroToMoreEvent);
    type.Field("notifyAfterUsesLastOne", &MultipleRemaining::notifyAfterUsesLastOne);
    type.Field("notifyAfterUsesLastOneEvent", &MultipleRemaining::notifyAfterUsesLastOneEvent);
    type.Field("parentAfterLastRemainingUsed", &MultipleRemaining::parentAfterLastRemainingUsed);
    type.Field("parentAfterIncrease", &MultipleRemaining::parentAfterIncrease);

    type.Method("IncreaseRemainingCountBy", &MultipleRemaining::IncreaseRemainingCountBy);
    type.Method("IncreaseRemainingCountByOne", &MultipleRemaining::IncreaseRemainingCountByOne);
    type.Method("ReduceRemainingCountBy", &MultipleRemaining::ReduceRemainingCountBy);
    type.Method("ReduceRemainingCountByOne", &MultipleRemaining::ReduceRemainingCountByOne);
    type.Method("ReduceRemainingCountToZero", &MultipleRemaining::ReduceRemainingCountToZero);
    type.Method("SetRemainingCountTo", &MultipleRemaining::SetRemainingCountTo);
    type.Method("SetMaxRemainingCountTo", &MultipleRemaining::SetMaxRemainingCountTo);
    type.Method("NotifyIncreasedFromZeroToMore", &MultipleRemaining::NotifyIncreasedFromZeroToMore);
    type.Method("UpdateParent", &MultipleRemaining::UpdateParent);
    type.Method("SetupParent", &MultipleRemaining::SetupParent);
    type.Method("LazyCheckForNameAndInformation",
                &MultipleRemaining::LazyCheckForNameAndInformation);
    type.Method("CheckInventoryTabValidity", &MultipleRemaining::CheckInventoryTabValidity);

    // These event names live in fields, so the fields are declared instead of fixed names. The
    // last-unit event is optional here and also where it is raised; the two places must agree.
    type.RaisesNamedBy("NotifyAfterIncreaseFromZeroToMoreEvent",
                       Engine::RaiseMode::ListenerRequired, "NotifyAfterIncreaseFromZeroToMore");
    type.RaisesNamedBy("notifyAfterUsesLastOneEvent", Engine::RaiseMode::ListenerOptional,
                       "notifyAfterUsesLastOne");
    type.RaisesNamedBy("NotifyAfterParentUpdateEvent", Engine::RaiseMode::ListenerRequired,
                       "NotifyAfterParentUpdate");
}

void MultipleRemaining::Awake() {
    if (!skipInventory && !allTab) {
        Logger().Warning(Name() + " is an inventory item but is not listed under the all tab",
                         &Object());
    }
    // An event switched on without a name would fail on the first raise; say so up front.
    if (NotifyAfterIncreaseFromZeroToMore && NotifyAfterIncreaseFromZeroToMoreEvent.empty()) {
        LogMissing("NotifyAfterIncreaseFromZeroToMoreEvent");
    }
    if (notifyAfterUsesLastOne && notifyAfterUsesLastOneEvent.empty()) {
        LogMissing("notifyAfterUsesLastOneEvent");
    }
    if (NotifyAfterParentUpdate && NotifyAfterParentUpdateEvent.empty()) {
        LogMissing("NotifyAfterParentUpdateEvent");
    }
    // Interning now spares the first raise that work; an event that is switched off gets no id.
    if (NotifyAfterIncreaseFromZeroToMore) {
        EventIdFor(zeroToMoreId, NotifyAfterIncreaseFromZeroToMoreEvent);
    }
    if (notifyAfterUsesLastOne) {
        EventIdFor(lastOneId, notifyAfterUsesLastOneEvent);
    }
    if (NotifyAfterParentUpdate) {
        EventIdFor(parentUpdateId, NotifyAfterParentUpdateEvent);
    }
}

Engine::EventId MultipleRemaining::EventIdFor(Engine::EventId& cached, const std::string& name) {
    // Comparing with the interned name costs no hashing; it catches a name changed after Awake
    // (or a counter changed before its object was ever active).
    if (!cached.IsValid() || Bus().NameOf(cached) != name) {
        cached = Bus().Intern(name);
    }
    return cached;
}

// Base space, plus a share per unit, plus a share per three units. Dividing last lets the thirds
// add up before the fraction is cut: base 2, 1 per unit, 1 per three and a count of 5 give 2 + 5 +
// 5/3 = 8. The base counts even when nothing remains, and a negative total becomes 0.
int MultipleRemaining::GetWeight() const {
    const std::int64_t n = remainingCount;
    const std::int64_t total = std::int64_t{takesSpace} + takesAdditionalSpacePerRemaining * n +
                               (takesAdditionalSpacePerRemainingThree * n) / 3;
    return total < 0 ? 0 : Saturate(total);
}

int MultipleRemaining::GetWeightOfOne() const {
    const std::int64_t sum = std::int64_t{takesSpace} + takesAdditionalSpacePerRemaining;
    return sum < 0 ? 0 : Saturate(sum);
}

// Three units that add 5 each give 15; an empty or negative count gives nothing, so it cannot turn
// into a penalty.
int MultipleRemaining::GetIncreasesCarryingSpaceIfSomethingRemaining() const {
    if (remainingCount < 1) {
        return 0;
    }
    return Saturate(std::int64_t{remainingCount} * increasesCarryingSpace);
}

// Returns a reference to either string, so the result must not be kept beyond this counter.
const std::string& MultipleRemaining::GetItemName() const {
    return itemName.empty() ? Name() : itemName;
}

// Not const, because the look-up stores the component it finds. Without one the description is
// empty.
std::string MultipleRemaining::GetItemDescription() {
    LazyCheckForNameAndInformation();
    return nameAndInformation ? nameAndInformation->GetDescription() : std::string();
}

// Built from Name() rather than itemName, so rewording the shown name leaves the id alone. "Old
// Axe" becomes "Old_Axe".
std::string MultipleRemaining::GetUniqueId() const {
    std::string id = Name();
    std::replace(id.begin(), id.end(), ' ', '_');
    return id;
}

// A rise from zero with no event configured for it stores the amount directly. Everything else,
// negative modifiers included, goes through the saturated sum and the last-unit check. Both ways
// meet in the clamp: an empty counter with a maximum of 10 that gains 15 holds 15 for a moment,
// then 10.
void MultipleRemaining::IncreaseRemainingCountBy(int modifier) {
    int c = remainingCount;
    int m = remainingMax;
    bool changed = false;
    if (modifier >= 1 && c == 0) {
        if (!NotifyAfterIncreaseFromZeroToMore) {
            // From nothing to something: there is no last unit to announce.
            remainingCount = modifier;
            changed = true;
        } else {
            // Listeners see the counter still empty; they may change it, so read it again.
            Bus().Raise(EventIdFor(zeroToMoreId, NotifyAfterIncreaseFromZeroToMoreEvent));
            c = remainingCount;
            m = remainingMax;
        }
    }
    if (!changed) {
        remainingCount = Saturate(std::int64_t{c} + modifier);
        // A count of 2 changed by -5 stands at -3 during the event and at 0 after the clamp. A
        // counter that was already empty announces nothing. A count written by a listener replaces
        // the sum and is then clamped itself.
        if (c != 0 && remainingCount <= 0 && notifyAfterUsesLastOne) {
            // Listeners see the count before it is clamped, which may be negative.
            Bus().Raise(EventIdFor(lastOneId, notifyAfterUsesLastOneEvent),
                        Engine::RaiseMode::ListenerOptional);
        }
        // Read again because a listener of the last-unit event may have changed the maximum.
        m = remainingMax;
    }
    if (remainingCount > m) {
        // A negative maximum acts as 0, so the count never ends below zero here.
        remainingCount = m < 0 ? 0 : m;
    } else if (remainingCount < 0) {
        remainingCount = 0;
    }
    UpdateParent();
    Changed();
}

// Unlike the increase, this clamps at zero before raising, so listeners see 0; the unclamped
// figure is kept aside for the test. Taking 5 from 2 gives -3 there, stores 0 and announces the
// last unit.
void MultipleRemaining::ReduceRemainingCountBy(int value) {
    const int c = remainingCount;
    const std::int64_t after = std::int64_t{c} - value;
    remainingCount = after < 0 ? 0 : Saturate(after);
    if (c != 0 && after <= 0 && notifyAfterUsesLastOne) {
        Bus().Raise(EventIdFor(lastOneId, notifyAfterUsesLastOneEvent),
                    Engine::RaiseMode::ListenerOptional);
    }
    UpdateParent();
    Changed();
}

// Raises no last-unit event, unlike a reduction by the full count.
void MultipleRemaining::ReduceRemainingCountToZero() {
    remainingCount = 0;
    UpdateParent();
    Changed();
}

// Cuts the value to the maximum, so 12 with a maximum of 10 stores 10. Neither the zero-to-more
// nor the last-unit event is raised, but the parent update may raise its own.
void MultipleRemaining::SetRemainingCountTo(int value) {
    remainingCount = std::min(value, remainingMax);
    UpdateParent();
    Changed();
}

// The parent is reconsidered only if the count had to come down, while watchers are told on each
// call because a display may show the maximum too.
void MultipleRemaining::SetMaxRemainingCountTo(int value) {
    remainingMax = value;
    if (remainingCount > value) {
        remainingCount = value;
        UpdateParent();
    }
    Changed();
}

// Raises the event on request, whatever the count is, and leaves the count alone.
void MultipleRemaining::NotifyIncreasedFromZeroToMore() {
    if (NotifyAfterIncreaseFromZeroToMore) {
        Bus().Raise(EventIdFor(zeroToMoreId, NotifyAfterIncreaseFromZeroToMoreEvent));
    }
}

// Moving needs two different containers, both set; otherwise null tells the callers to leave the
// object where it is. A count of 1 or more picks parentAfterIncrease, and 0 or less picks the
// other.
Engine::SceneObject* MultipleRemaining::ChosenContainer() const {
    if (!parentAfterIncrease || !parentAfterLastRemainingUsed) {
        return nullptr;
    }
    if (parentAfterIncrease == parentAfterLastRemainingUsed) {
        return nullptr;
    }
    return remainingCount >= 1 ? parentAfterIncrease : parentAfterLastRemainingUsed;
}

void MultipleRemaining::UpdateParent() {
    Engine::SceneObject* container = ChosenContainer();
    if (!container) {
        return;
    }
    try {
        Object().SetParent(container, true);
    } catch (const std::exception& problem) {
        // Rethrown with the counter's name, since the engine's message alone need not tell which
        // counter failed. The count has already been stored by then.
        throw Engine::Error(Name() +
                            " UpdateParent() failed - SetParent problem: " + problem.what());
    }
    // Raised whenever a container was chosen, even if the object was already in it, so listeners
    // must not take it as proof of a move.
    if (NotifyAfterParentUpdate) {
        Bus().Raise(EventIdFor(parentUpdateId, NotifyAfterParentUpdateEvent));
    }
}

// Makes the same choice as UpdateParent but raises no event, so placing a counter during set-up
// announces nothing. It also passes false as SetParent's second argument.
void MultipleRemaining::SetupParent() {
    Engine::SceneObject* container = ChosenContainer();
    if (!container) {
        return;
    }
    try {
        Object().SetParent(container, false);
    } catch (const std::exception& problem) {
        throw Engine::Error(Name() +
                            " SetupParent() failed - SetParent problem: " + problem.what());
    }
}

// A failed look-up is not remembered, so each later call searches again until the component is
// there.
void MultipleRemaining::LazyCheckForNameAndInformation() {
    if (!nameAndInformation) {
        nameAndInformation = GetComponent<NameAndInformation>();
    }
}

// Exactly one must hold: the counter skips the inventory, or it has at least one tab. A breach is
// only logged and the flags stay as they are.
void MultipleRemaining::CheckInventoryTabValidity() {
    const bool anyTab = allTab || waterTab || foodTab || gearTab || woodTab || wildTab;
    if (skipInventory && anyTab) {
        Logger().Error(Name() + " is not an inventory item but has inventory tabs set", &Object());
    } else if (!skipInventory && !anyTab) {
        Logger().Error(Name() + " is an inventory item but belongs to no inventory tab", &Object());
    }
}

}  // namespace TarnwickGame
