#include "presentation/RainAnimation.h"

#include <cmath>

#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/ScrollRect.h"

namespace TarnwickGame {

void RainAnimation::Reflect(Engine::TypeInfo<RainAnimation>& type) {
    type.Field("rain", &RainAnimation::rain).Required();
    type.Field("rainGO", &RainAnimation::rainGO).Required();
    type.Field("drops", &RainAnimation::drops);
    type.Field("fallSpeed", &RainAnimation::fallSpeed);
}

float RainAnimation::FallenOffset(float offset, float fall, float repeat) {
    if (repeat <= 0) {
        return 0;
    }
    // Kept within one repeat, so an hours-long rain keeps its float precision.
    const float moved = std::fmod(offset - fall, repeat);
    return moved < 0 ? moved + repeat : moved;
}

void RainAnimation::Update() {
    const bool raining = rain->HasOneOrMoreRemaining();
    if (rainGO->ActiveSelf() != raining) {
        rainGO->SetActive(raining);
    }
    if (raining && drops) {
        // Scrolling back lowers the sheet; the view scrolls as far as the sheet overhangs it.
        drops->SetOffset(FallenOffset(drops->Offset(),
                                      fallSpeed * static_cast<float>(Clock().deltaTime),
                                      drops->MaxOffset()));
    }
}

}  // namespace TarnwickGame
