#pragma once
// A bar as long as the hours on the counter on this scene object, growing one unit a frame, and
// a rough count of hours beside it.
#include <climits>
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class MultipleRemaining;

class DisplayRemainingHours : public Engine::Component {
public:
    Engine::RectTransform* barRectCurrentValue = nullptr;
    Engine::Text* currentValueText = nullptr;
    int multiplier = 2;

    static void Reflect(Engine::TypeInfo<DisplayRemainingHours>& type);

    int DisplayValue() const { return displayValue; }
    static std::string TextFor(int minutes);

protected:
    void Awake() override;
    void Update() override;

private:
    MultipleRemaining* remaining = nullptr;
    int height = 50;
    int displayValue = 0;
    int shownValue = INT_MIN;
    int shownCount = INT_MIN;
};

}  // namespace TarnwickGame
