#pragma once
// What the stat bars have in common: a bar and a percentage that glide toward a value of the
// counter on the same scene object, quickly while far off and then unit by unit, and warning
// colours while that value is low. Each bar decides which value it follows and when it is low.
//
// The bars step every frame, so a settled bar costs a few comparisons: the fill is set only when
// the shown value or the maximum moves, the percentage written only when its whole number does,
// and the colours put on only when the bar turns low or back (nothing else colours a bar).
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
    static int StepToward(int d, int c) {
        if (d < c - 100) {
            d += 50;
        }
        if (d > c + 100) {
            d -= 50;
        }
        if (d < c) {
            d += 1;
        }
        if (d > c) {
            d -= 1;
        }
        return d;
    }

protected:
    explicit StatBarDisplay(int defaultLowValueLimit) : lowValueLimit(defaultLowValueLimit) {}

    void Awake() override;

    // Fills the bar and writes the percentage of the shown value in max.
    void ShowValue(int max) {
        if (displayValue != shownValue || max != shownMax) {
            Redraw(max);
        }
    }
    // The bar already shows this value in this maximum, coloured as low or not: nothing to do.
    bool Shows(int value, int max, bool low) const {
        return value == displayValue && value == shownValue && max == shownMax &&
               static_cast<int>(low) == shownLow_;
    }
    // True when the colours changed (the first time, and as the bar turns low or back).
    bool ShowColours(bool low) {
        if (low == shownLow_) {
            return false;
        }
        shownLow_ = low;
        Recolour(low);
        return true;
    }

    MultipleRemaining* remaining = nullptr;
    int displayValue = 0;

private:
    void Redraw(int max);
    void Recolour(bool low);

    int shownValue = INT_MIN;
    int shownMax = INT_MIN;
    int shownPercent_ = INT_MIN;
    int shownLow_ = -1;  // not coloured yet
};

}  // namespace TarnwickGame
