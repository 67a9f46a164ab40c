#pragma once
// The back key on a screen other than the location: while hideGO is shown, a press hides it and
// shows showGO (the screen before). Screens that slide keep their objects alive and are moved out
// of view instead of being switched off.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
}

namespace TarnwickGame {

class BackButtonHandler : public Engine::Component {
public:
    Engine::SceneObject* hideGO = nullptr;
    Engine::SceneObject* showGO = nullptr;

    static void Reflect(Engine::TypeInfo<BackButtonHandler>& type);

    void OnBackKey();

    // Shown or hidden, by sliding when the object slides, else by its active flag.
    static bool IsScreenShown(const Engine::SceneObject& screen);
    static void SetScreenShown(Engine::SceneObject* screen, bool shown);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int backKeyHandler_ = 0;
};

}  // namespace TarnwickGame
