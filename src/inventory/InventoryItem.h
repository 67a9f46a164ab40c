#pragma once
// One list entry of an inventory tab: a counter's name, the space it takes and how many are left.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class MultipleRemaining;

class InventoryItem : public Engine::Component {
public:
    Engine::Text* itemNameUI = nullptr;
    Engine::Text* weightUI = nullptr;
    Engine::Text* remainingUI = nullptr;
    MultipleRemaining* multipleRemaining = nullptr;
    Engine::SceneObject* uiGO = nullptr;

    static void Reflect(Engine::TypeInfo<InventoryItem>& type);

    // Shows this counter on the entry.
    void Fill(MultipleRemaining* counter);
    // Rewrites the space and the count, which change as items are used.
    void UpdateCounts();
};

}  // namespace TarnwickGame
