#pragma once
// The counter: every item stack and every stat of a running game. A bounded count with low and
// high thresholds, carrying-space figures, inventory tab flags and optional events for the moments
// the count rises from none and the last unit is used. The counter's scene object moves between
// two containers as it empties and fills, which is how it joins or leaves the sets other parts of
// the game walk (inventory items, placed traps, encounters to come).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/WatcherList.h"
#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class NameAndInformation;

class MultipleRemaining : public Engine::Component {
public:
    std::string itemName;
    bool allTab = false;
    bool waterTab = false;
    bool foodTab = false;
    bool gearTab = false;
    bool woodTab = false;
    bool wildTab = false;
    bool skipInventory = true;
    int lowValue = 0;
    int highValue = 999;
    int remainingCount = 0;
    int remainingMax = 10;
    int takesSpace = 0;
    int takesAdditionalSpacePerRemaining = 0;
    int takesAdditionalSpacePerRemainingThree = 0;
    int increasesCarryingSpace = 0;
    bool NotifyAfterParentUpdate = false;
    std::string NotifyAfterParentUpdateEvent;
    bool NotifyAfterIncreaseFromZeroToMore = false;
    std::string NotifyAfterIncreaseFromZeroToMoreEvent;
    bool notifyAfterUsesLastOne = false;
    std::string notifyAfterUsesLastOneEvent;
    Engine::SceneObject* parentAfterLastRemainingUsed = nullptr;
    Engine::SceneObject* parentAfterIncrease = nullptr;

    static void Reflect(Engine::TypeInfo<MultipleRemaining>& type);

    // Queries.
    int GetRemainingCount() const { return remainingCount; }
    int GetRemainingMax() const { return remainingMax; }
    bool HasNothingRemaining() const { return remainingCount <= 0; }
    bool HasOneOrMoreRemaining() const { return remainingCount != 0; }
    bool HasOnlyOneRemaining() const { return remainingCount == 1; }
    bool HasRemainingAtLeast(int thisMany) const { return remainingCount >= thisMany; }
    bool HasMoreThanHalfRemaining() const { return remainingCount > remainingMax / 2; }
    bool ReachedMaxRemaining() const { return remainingCount == remainingMax; }
    bool IsLow() const { return remainingCount <= lowValue; }
    bool IsNotLow() const { return remainingCount > lowValue; }
    bool IsBiggerThanLow() const { return remainingCount > lowValue; }
    bool IsHigh() const { return remainingCount >= highValue; }
    int GetWeight() const;
    int GetTakesTotalSpace() const { return GetWeight(); }
    int GetWeightOfOne() const;
    int GetIncreasesCarryingSpaceIfSomethingRemaining() const;
    const std::string& GetItemName() const;
    std::string GetItemDescription();
    std::string GetUniqueId() const;

    // Changes.
    void IncreaseRemainingCountBy(int modifier);
    void IncreaseRemainingCountByOne() { IncreaseRemainingCountBy(1); }
    void ReduceRemainingCountBy(int value);
    void ReduceRemainingCountByOne() { ReduceRemainingCountBy(1); }
    void ReduceRemainingCountToZero();
    void SetRemainingCountTo(int value);
    void SetMaxRemainingCountTo(int value);
    void NotifyIncreasedFromZeroToMore();
    void UpdateParent();
    void SetupParent();
    void LazyCheckForNameAndInformation();
    void CheckInventoryTabValidity();

    // Called after every change of the count or of the most it holds, for a display that shows
    // the counter instead of asking it every frame (see CounterWatch). The count is a plain field
    // only while the scene is built; a running game changes it through the calls above.
    int Watch(std::function<void()> changed) { return watchers_->Add(std::move(changed)); }
    void Unwatch(int id) { watchers_->Remove(id); }
    // The list outlives the counter for as long as a watch holds it, so a display that stops
    // following a counter destroyed before it finds the list and no freed counter.
    std::shared_ptr<WatcherList> Watchers() const { return watchers_; }

protected:
    void Awake() override;

private:
    // The container the count asks for, or null when the counter does not move.
    Engine::SceneObject* ChosenContainer() const;
    // Interns a design-time event name once; later raises reuse the id.
    Engine::EventId EventIdFor(Engine::EventId& cached, const std::string& name);

    void Changed() { watchers_->Tell(); }

    NameAndInformation* nameAndInformation = nullptr;
    std::shared_ptr<WatcherList> watchers_ = std::make_shared<WatcherList>();
    Engine::EventId zeroToMoreId;
    Engine::EventId lastOneId;
    Engine::EventId parentUpdateId;
};

}  // namespace TarnwickGame
