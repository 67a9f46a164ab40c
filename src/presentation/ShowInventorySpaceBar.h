#pragma once
// The carrying-space bar of the inventory: used over allowed space as a label and a fill.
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

private:
    void Refresh(bool force);

    int shownUsed = 0;
    int shownMax = 0;
    bool shown = false;
};

}  // namespace TarnwickGame
