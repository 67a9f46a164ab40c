#pragma once
// Marks a counter as a heat figure for the components that look for one; no behaviour of its own.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class HeatValue : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<HeatValue>& type) { (void)type; }
};

}  // namespace TarnwickGame
