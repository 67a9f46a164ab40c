#pragma once
// The one debugger of a scene, reachable by every component through Instance(). A second one
// put in the same scene reports the mistake and removes its own scene object.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Context;
}

namespace TarnwickGame {

class Debugger : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<Debugger>& type);

    // The shared instance of this run, or null while there is none.
    static Debugger* Instance(Engine::Context& context);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace TarnwickGame
