#pragma once
// A bar and a percentage that glide toward the maximum of the counter on this scene object (how
// far a stat can still rise), in warning colours while that maximum is low.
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

class DisplayRemainingMax : public Engine::Component {
public:
    Engine::Image* statBarImage = nullptr;
    Engine::Image* statBarBackgroundImage = nullptr;
    Engine::Text* statValueText = nullptr;
    Engine::Color defaultBackgroundColor{0.25f, 0.25f, 0.25f, 1};
    Engine::Color defaultBarColor{0.35f, 0.6f, 0.3f, 1};
    Engine::Color defaultTextColor{0.95f, 0.95f, 0.95f, 1};
    int lowValueLimit = 20;
    Engine::Color lowValueBackgroundColor{0.35f, 0.15f, 0.12f, 1};
    Engine::Color lowValueBarColor{0.8f, 0.25f, 0.2f, 1};
    Engine::Color lowValueTextColor{1, 0.8f, 0.75f, 1};

    static void Reflect(Engine::TypeInfo<DisplayRemainingMax>& type);

    int DisplayValue() const { return displayValue; }
    // The stat bar's step without its floor: a maximum of none is shown as none.
    static int StepToward(int d, int c);

protected:
    void Awake() override;
    void Update() override;

private:
    MultipleRemaining* remaining = nullptr;
    int displayValue = 0;
    int shownValue = INT_MIN;
    int shownMax = INT_MIN;
};

}  // namespace TarnwickGame
