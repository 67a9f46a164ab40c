/*
 * Shows and hides a panel by setting its anchored position to the origin or to OUT_OF_VIEW on y.
 * Awake must have found the RectTransform first; until then both moves do nothing and IsShown is
 * false.
 */
#include "presentation/SmoothScreenTransition.h"

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"

namespace TarnwickGame {

void SmoothScreenTransition::Reflect(Engine::TypeInfo<SmoothScreenTransition>& type) {
    type.Method("ShowSmoothly", &SmoothScreenTransition::ShowSmoothly)
        .Method("HideSmoothly", &SmoothScreenTransition::HideSmoothly);
}

void SmoothScreenTransition::Awake() {
    t = RequireComponent<Engine::RectTransform>("a RectTransform");
}

void SmoothScreenTransition::ShowSmoothly() {
    if (t) {
        t->SetAnchoredPosition(Engine::Vector2{0, 0});
    }
}

void SmoothScreenTransition::HideSmoothly() {
    if (t) {
        t->SetAnchoredPosition(Engine::Vector2{0, OUT_OF_VIEW});
    }
}

// The exact float comparison works because HideSmoothly writes this same constant; a panel at
// another height counts as shown.
bool SmoothScreenTransition::IsShown() const {
    return t && t->AnchoredPosition().y != OUT_OF_VIEW && Object().ActiveInHierarchy();
}

}  // namespace TarnwickGame
