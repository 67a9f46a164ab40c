#pragma once
// A bar that follows the Value on its scene object, one unit per frame, so a change is seen to
// grow or shrink rather than jump.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class Value;

class DisplayValue : public Engine::Component {
public:
    Engine::RectTransform* barRectCurrentValue = nullptr;
    Engine::Text* currentValueText = nullptr;

    static void Reflect(Engine::TypeInfo<DisplayValue>& type);

    int DisplayedValue() const { return displayValue; }

protected:
    void Awake() override;
    void Update() override;

private:
    Value* value = nullptr;
    int height = 50;
    int displayValue = 0;
};

}  // namespace TarnwickGame
