/*
 * Shows an object each frame when it is night and the shelter container has no children, and hides
 * it otherwise.
 */
#include "presentation/ShowIfNight.h"

#include "core/GameTimeTicks.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

void ShowIfNight::Reflect(Engine::TypeInfo<ShowIfNight>& type) {
    type.Field("gametime", &ShowIfNight::gametime)
        .Required()
        .Field("showGO", &ShowIfNight::showGO)
        .Field("builtSheltersTransform", &ShowIfNight::builtSheltersTransform)
        .Required();
}

void ShowIfNight::Update() {
    // Both the clock and the container are needed to decide, so the object stays as it was without
    // either.
    if (!gametime || !builtSheltersTransform) {
        return;
    }
    WidgetSupport::SetShown(showGO,
                            gametime->IsNight() && builtSheltersTransform->ChildCount() == 0);
}

}  // namespace TarnwickGame
