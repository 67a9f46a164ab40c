#pragma once
// Colours an inventory tab's button while its tab is the one the backpack shows, so the player
// sees which list they are looking at. Sits beside the tab's InventoryTabHandler and Image, and
// follows the handler's open tab while enabled.
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Image;
}

namespace TarnwickGame {

class InventoryHandler;
class InventoryTabHandler;

class MarkOpenInventoryTab : public Engine::Component {
public:
    InventoryHandler* inventoryHandler = nullptr;
    Engine::Color openColor{0.79f, 0.64f, 0.30f, 1};
    Engine::Color closedColor{0.31f, 0.35f, 0.27f, 1};

    static void Reflect(Engine::TypeInfo<MarkOpenInventoryTab>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    InventoryHandler* watched_ = nullptr;
    int watch_ = 0;
    InventoryTabHandler* tab = nullptr;
    Engine::Image* image = nullptr;
    int shownOpen = -1;  // the state last coloured: -1 none yet, 0 closed, 1 open
};

}  // namespace TarnwickGame
