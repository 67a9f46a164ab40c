#pragma once
// Kept for the scenes that name it; the new game's settings live in the stored preferences.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class NewGameSettings : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<NewGameSettings>& type) { (void)type; }
};

}  // namespace TarnwickGame
