#pragma once
// Whether two values of one reflected type are equal, for the kinds whose value stands in a scene
// file alone: numbers, flags, texts, colours, asset paths, choices, and lists, fixed arrays and
// records made of these. References and calls are not compared: what they mean depends on the
// scene around them.
#include "engine/TypeInfo.h"

namespace Tarnwick {

class SettingComparison {
public:
    static bool Comparable(const Engine::ValueType& type);
    // Both values must be of type, and type Comparable.
    static bool Equal(const Engine::ValueType& type, const void* a, const void* b);
};

}  // namespace Tarnwick
