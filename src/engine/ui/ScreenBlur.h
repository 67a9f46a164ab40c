#pragma once
// Blurs what has been drawn under its rectangle, before the images and labels of its own object
// and everything above it are drawn: sight going soft. How it is blurred is the drawing back
// end's; one that cannot blur leaves what is below as it is.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {

class ScreenBlur : public Component {
public:
    float radius = 24;  // reference units: how far a point smears

    static void Reflect(TypeInfo<ScreenBlur>& type);
};

}  // namespace Engine
