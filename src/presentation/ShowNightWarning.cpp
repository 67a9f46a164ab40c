/*
 * Polls the game time on each update and switches an object on at night.
 */
#include "presentation/ShowNightWarning.h"

#include "core/GameTimeTicks.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

void ShowNightWarning::Reflect(Engine::TypeInfo<ShowNightWarning>& type) {
    type.Field("gametime", &ShowNightWarning::gametime)
        .Required()
        .Field("nightwarningGO", &ShowNightWarning::nightwarningGO);
}

void ShowNightWarning::Update() {
    // There is no branch for daytime, so an object already shown is left as it is when night ends.
    if (gametime && gametime->IsNight()) {
        WidgetSupport::SetShown(nightwarningGO, true);
    }
}

}  // namespace TarnwickGame
