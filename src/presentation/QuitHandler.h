#pragma once
// The main menu's leaving screen: end the program, or go back to where the player was.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class QuitHandler : public Engine::Component {
public:
    Engine::SceneObject* showGO = nullptr;
    Engine::SceneObject* hideGo = nullptr;

    static void Reflect(Engine::TypeInfo<QuitHandler>& type);

    void QuitGame();
    void ResumeGame();
};

}  // namespace TarnwickGame
