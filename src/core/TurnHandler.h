#pragma once
// Marks the scene object that holds the turn's screens; it has no behaviour of its own.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class TurnHandler : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<TurnHandler>& type) { (void)type; }
};

}  // namespace TarnwickGame
