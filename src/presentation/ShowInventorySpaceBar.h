#pragma once
// The carrying-space bar of the inventory: used over allowed space as a label and a fill.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/CounterWatch.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class InventorySpaceHandler;

class ShowInventorySpaceBar : public Engine::Component {
public:
    InventorySpaceHandler* inventorySpaceHandler = nullptr;
    Engine::Image* bar = nullptr;
    Engine::Text* usedMaxText = nullptr;

    static void Reflect(Engine::TypeInfo<ShowInventorySpaceBar>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void OnDisable() override;

private:
    void Refresh(bool force);
    // Follows every counter the tab lists: the space is counted again only after one changed.
    void WatchTheList();

    std::vector<std::unique_ptr<CounterWatch>> watches_;
    std::uint64_t watchedList_ = 0;
    bool watching_ = false;
    bool counted_ = false;
    int countedAllowance_ = 0;

    int shownUsed = 0;
    int shownMax = 0;
    bool shown = false;
};

}  // namespace TarnwickGame
