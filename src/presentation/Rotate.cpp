#include "presentation/Rotate.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"

namespace TarnwickGame {

void Rotate::Reflect(Engine::TypeInfo<Rotate>&) {}

void Rotate::Update() {
    auto* rect = Engine::RectTransform::Of(&Object());
    if (!rect) {
        return;
    }
    WantNextFrame();
    // Kept within a turn so that a wheel left spinning for hours keeps its float precision.
    rect->rotation = std::fmod(rect->rotation + DEGREES_PER_FRAME, 360.0f);
}

}  // namespace TarnwickGame
