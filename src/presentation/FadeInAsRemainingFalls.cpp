/*
 * Turns a counter into a picture's opacity. Show works out an alpha from the count and maximum,
 * lets the effects setting cancel it, and passes it to ShowAlpha, which touches the picture only
 * when the value differs from the last one shown. The game-over event sets a latch that makes Show
 * return early from then on, then clears the picture through ShowAlpha.
 */
#include "presentation/FadeInAsRemainingFalls.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "survival/ToggleBlurSetting.h"

namespace TarnwickGame {

void FadeInAsRemainingFalls::Reflect(Engine::TypeInfo<FadeInAsRemainingFalls>& type) {
    using F = FadeInAsRemainingFalls;
    type.Field("remaining", &F::remaining).Required();
    type.Field("picture", &F::picture).Required();
    type.Field("strongestAlpha", &F::strongestAlpha);
    type.Field("effectSetting", &F::effectSetting);
    type.Listens("GameOver", &F::OnGameOver);
}

// With a maximum of 100 and a strongest alpha of 0.8, a count of 25 gives 0.8 * 75 / 100 = 0.6. A
// maximum of 0 is caught first and gives 0, so the division never sees it.
float FadeInAsRemainingFalls::AlphaFor(int count, int max, float strongest) {
    if (max <= 0 || count >= max) {
        return 0;
    }
    if (count <= 0) {
        return strongest;
    }
    return strongest * static_cast<float>(max - count) / static_cast<float>(max);
}

void FadeInAsRemainingFalls::Show() {
    if (gameover_ || !remaining || !picture) {
        return;
    }
    float alpha =
        AlphaFor(remaining->GetRemainingCount(), remaining->GetRemainingMax(), strongestAlpha);
    // The stored setting is read only while there is something to show.
    if (alpha > 0 && effectSetting && !effectSetting->IsBlurEnabled()) {
        alpha = 0;
    }
    ShowAlpha(alpha);
}

void FadeInAsRemainingFalls::ShowAlpha(float alpha) {
    if (alpha == shownAlpha_) {
        return;
    }
    shownAlpha_ = alpha;
    Engine::Color tint = picture->color;
    tint.a = alpha;
    picture->SetColor(tint);
    WidgetSupport::SetShown(&picture->Object(), alpha > 0);
}

void FadeInAsRemainingFalls::OnGameOver() {
    gameover_ = true;
    if (picture) {
        ShowAlpha(0);
    }
}

}  // namespace TarnwickGame
