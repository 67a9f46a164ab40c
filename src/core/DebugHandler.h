#pragma once
// The on-screen debug console: each line goes on top of the ones before, led by how long the
// last frame took. Warnings show in yellow and errors in red. With showEngineLog set it also
// shows every line of the engine's log while it is enabled.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class DebugHandler : public Engine::Component {
public:
    Engine::Text* textUI = nullptr;
    Engine::SceneObject* container = nullptr;
    bool showEngineLog = false;
    // Each new line opens the console. The game's own console leaves this off: its lines wait
    // there until the player opens it with the debug key, instead of covering the game.
    bool showOnMessage = true;

    // Older lines beyond this many are dropped, so a long session cannot grow the label without
    // end.
    static constexpr int MAX_LINES = 200;

    static void Reflect(Engine::TypeInfo<DebugHandler>& type);

    void ShowMessage(const std::string& msg);
    void ShowWarning(const std::string& msg);
    void ShowError(const std::string& msg);
    void Log(const std::string& msg) { ShowMessage(msg); }
    void Clear();
    // Shows the console when hidden and hides it when shown; the debug key calls it.
    void ToggleConsole();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(const std::string& line);
    std::string Timed(const std::string& msg) const;

    int logListener = 0;
    int debugKeyHandler = 0;
};

}  // namespace TarnwickGame
