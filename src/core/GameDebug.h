#pragma once
// A one-line debug label shared by the whole run: the first activation finds the scene object
// tagged "Debug" and keeps its text label; Log then replaces that label's text.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Context;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class GameDebug : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<GameDebug>& type);

    // The shared label of this run, or null when no scene object tagged "Debug" carries one.
    static Engine::Text* Ui(Engine::Context& context);
    static void Log(Engine::Context& context, std::string_view msg);
    void Log(const std::string& msg) { Log(Ctx(), msg); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Text* found = nullptr;  // the label this one shared, if any
};

}  // namespace TarnwickGame
