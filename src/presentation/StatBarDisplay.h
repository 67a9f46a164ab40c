#pragma once
// What the stat bars have in common: a bar and a percentage that glide toward a value of the
// counter on the same scene object, quickly while far off and then unit by unit, and warning
// colours while that value is low. Each bar decides which value it follows and when it is low.
#include <climits>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class MultipleRemaining;

class StatBarDisplay : public Engine::Component {
public:
    Engine::Image* statBarImage = nullptr;
    Engine::Image* statBarBackgroundImage = nullptr;
    Engine::Text* statValueText = nullptr;
    Engine::Color defaultBackgroundColor{0.25f, 0.25f, 0.25f, 1};
    Engine::Color defaultBarColor{0.35f, 0.6f, 0.3f, 1};
    Engine::Color defaultTextColor{0.95f, 0.95f, 0.95f, 1};
    int lowValueLimit;
    Engine::Color lowValueBackgroundColor{0.35f, 0.15f, 0.12f, 1};
    Engine::Color lowValueBarColor{0.8f, 0.25f, 0.2f, 1};
    Engine::Color lowValueTextColor{1, 0.8f, 0.75f, 1};

    static void Reflect(Engine::TypeInfo<StatBarDisplay>& type);

    int DisplayValue() const { return displayValue; }
    // The bar's value one frame on from d toward c.
    static int StepToward(int d, int c);

protected:
    explicit StatBarDisplay(int defaultLowValueLimit) : lowValueLimit(defaultLowValueLimit) {}

    void Awake() override;

    // Fills the bar and writes the percentage of the shown value in max.
    void ShowValue(int max);
    void ShowColours(bool low);

    MultipleRemaining* remaining = nullptr;
    int displayValue = 0;

private:
    int shownValue = INT_MIN;
    int shownMax = INT_MIN;
};

}  // namespace TarnwickGame
