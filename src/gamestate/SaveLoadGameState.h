#pragma once
// Marks the object that holds the saving and loading of a scene; it has no behaviour.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class SaveLoadGameState : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<SaveLoadGameState>& type) { (void)type; }
};

}  // namespace TarnwickGame
