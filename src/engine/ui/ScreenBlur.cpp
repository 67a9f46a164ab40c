/*
 * Exposes the blur radius to reflection under the name "radius".
 */
#include "engine/ui/ScreenBlur.h"

namespace Engine {

void ScreenBlur::Reflect(TypeInfo<ScreenBlur>& type) {
    type.Field("radius", &ScreenBlur::radius);
}

}  // namespace Engine
