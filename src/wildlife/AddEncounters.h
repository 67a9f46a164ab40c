#pragma once
// Marks the object under which a scene lays out its encounters; it has no rule of its own.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class AddEncounters : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<AddEncounters>&) {}
};

}  // namespace TarnwickGame
