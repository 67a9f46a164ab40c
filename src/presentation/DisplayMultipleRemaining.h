#pragma once
// The stat bar: a bar and a percentage that glide toward the counter on the same scene object,
// quickly while far off and then unit by unit, in warning colours while the count is low.
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class MultipleRemaining;

class DisplayMultipleRemaining : public Engine::Component {
public:
    Engine::Image* statBarImage = nullptr;
    Engine::Image* statBarBackgroundImage = nullptr;
    Engine::Color defaultBackgroundColor{0.25f, 0.25f, 0.25f, 1};
    Engine::Color defaultBarColor{0.35f, 0.6f, 0.3f, 1};
    Engine::Color defaultTextColor{0.95f, 0.95f, 0.95f, 1};
    int lowValueLimit = 200;
    Engine::Color lowValueBackgroundColor{0.35f, 0.15f, 0.12f, 1};
    Engine::Color lowValueBarColor{0.8f, 0.25f, 0.2f, 1};
    Engine::Color lowValueTextColor{1, 0.8f, 0.75f, 1};
    Engine::Text* statText = nullptr;
    Engine::Text* statValueText = nullptr;

    static void Reflect(Engine::TypeInfo<DisplayMultipleRemaining>& type);

    int DisplayValue() const { return displayValue; }
    // The bar's value one frame on from d toward the count c.
    static int StepToward(int d, int c);

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowValue(int max);
    void ShowColours(bool low);

    MultipleRemaining* remaining = nullptr;
    int displayValue = 0;
    int shownValue = -1;
    int shownMax = -1;
};

}  // namespace TarnwickGame
