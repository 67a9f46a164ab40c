/*
 * Slides a strip sideways toward a target that the scroll methods move. ScrollLeft and ScrollRight
 * change only targetX, then KeepTargetOnStrip limits it and clears reachedTarget. Update sees the
 * cleared flag, walks the strip there and sets the flag again.
 */
#include "inventory/CraftingContentScroller.h"

#include "engine/Engine.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace TarnwickGame {

void CraftingContentScroller::Reflect(Engine::TypeInfo<CraftingContentScroller>& type) {
    using S = CraftingContentScroller;
    type.Field("contentToScroll", &S::contentToScroll)
        .Required()
        .Field("scrollAmount", &S::scrollAmount)
        .Field("targetX", &S::targetX)
        .Field("reachedTarget", &S::reachedTarget)
        .Field("scrollSpeed", &S::scrollSpeed)
        .Method("ScrollLeft", &S::ScrollLeft)
        .Method("ScrollRight", &S::ScrollRight);
}

// The default speed of 100 gives a threshold of 90. The snap zone, twice the threshold, must be at
// least one step wide or the strip could jump back and forth across it; that holds for speeds of
// 20 and up.
void CraftingContentScroller::Awake() {
    // Within one step of the target the strip snaps onto it.
    scrollTreshold = scrollSpeed - 10;
}

float CraftingContentScroller::StripWidth() const {
    // A strip whose layout fits it to its cards has the width of the cards placed so far; they
    // may have just been moved in.
    if (auto* layout = contentToScroll->GetComponent<Engine::LayoutGroup>()) {
        layout->Apply();
    }
    return contentToScroll->Size().x;
}

// Targets run from 0 down to one card short of the strip's full width. Three cards of 1250 make
// 3750, so a third step right reaches -3750 and is set back to -2500, the last card.
void CraftingContentScroller::KeepTargetOnStrip() {
    const float width = StripWidth();
    if (targetX > 0) {
        targetX = 0;
    } else if (targetX <= -width) {
        targetX = static_cast<float>(scrollAmount) - width;
    }
    reachedTarget = false;
}

void CraftingContentScroller::ScrollLeft() {
    targetX += static_cast<float>(scrollAmount);
    KeepTargetOnStrip();
}

void CraftingContentScroller::ScrollRight() {
    targetX -= static_cast<float>(scrollAmount);
    KeepTargetOnStrip();
}

void CraftingContentScroller::Update() {
    if (reachedTarget || !contentToScroll) {
        return;
    }
    const float x = contentToScroll->AnchoredPosition().x;
    // Going from 0 to -1250 takes twelve steps of 100; at -1200 the strip is inside the threshold
    // of 90 and the next update snaps it.
    if (x < targetX - static_cast<float>(scrollTreshold)) {
        contentToScroll->SetAnchoredPosition(
            Engine::Vector2{x + static_cast<float>(scrollSpeed), 0});
    } else if (x > targetX + static_cast<float>(scrollTreshold)) {
        contentToScroll->SetAnchoredPosition(
            Engine::Vector2{x - static_cast<float>(scrollSpeed), 0});
    } else {
        contentToScroll->SetAnchoredPosition(Engine::Vector2{targetX, 0});
        reachedTarget = true;
        return;
    }
    WantNextFrame();
}

}  // namespace TarnwickGame
