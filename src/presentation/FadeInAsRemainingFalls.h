#pragma once
// A picture that comes in as a counter empties: clear while the counter is full, at its strongest
// once it is empty, and hidden outright while clear so that it costs nothing to draw. It follows
// the near-death effects setting where one is given, and goes for good when the game is over, so
// that it never lies over the end screens.
#include "core/CounterWatch.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Image;
}

namespace TarnwickGame {

class MultipleRemaining;
class ToggleBlurSetting;

class FadeInAsRemainingFalls : public CounterDisplay {
public:
    MultipleRemaining* remaining = nullptr;
    Engine::Image* picture = nullptr;
    float strongestAlpha = 1;                    // the picture's alpha on an empty counter
    ToggleBlurSetting* effectSetting = nullptr;  // optional: without it the picture always shows

    static void Reflect(Engine::TypeInfo<FadeInAsRemainingFalls>& type);

    // The alpha for a count out of max: 0 when full, strongest at 0 and below.
    static float AlphaFor(int count, int max, float strongest);

private:
    MultipleRemaining* ShownCounter() const override { return remaining; }
    void Show() override;
    void ShowAlpha(float alpha);
    void OnGameOver();

    bool gameover_ = false;
    float shownAlpha_ = -1;  // none shown yet: the first showing sets the picture either way
};

}  // namespace TarnwickGame
