#pragma once
// Tells the player that the game could not be saved, and why, on "GameSaveFailed": above the end
// of a game above all, whose screen would otherwise say nothing of it. The controller tries the
// save again when the player leaves the scene. A tap on the notice puts it away.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class SaveFailedNotice : public Engine::Component {
public:
    Engine::SceneObject* container = nullptr;
    Engine::Text* text = nullptr;

    static void Reflect(Engine::TypeInfo<SaveFailedNotice>& type);

    void Hide();

private:
    void OnGameSaveFailed(const std::string& reason);
};

}  // namespace TarnwickGame
