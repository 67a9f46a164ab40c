#pragma once
// The AI director's own data object in the survival scene. The director keeps a reference to it
// so that a designer can hang tuning notes there, but no rule of the game reads it.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class AIDirectorModifier : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<AIDirectorModifier>& type) { (void)type; }
};

}  // namespace TarnwickGame
