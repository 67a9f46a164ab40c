#pragma once
// A pair of numbers in reference units (or in 0..1 for anchors and pivots). Scene files write it
// as { "x": 0.5, "y": 1 }.
#include "engine/TypeInfo.h"

namespace Engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    static void Reflect(TypeInfo<Vector2>& type) {
        type.Field("x", &Vector2::x);
        type.Field("y", &Vector2::y);
    }
    friend bool operator==(const Vector2&, const Vector2&) = default;
};

}  // namespace Engine
