#pragma once
// The frames drawn in the last completed second, on the label of its own object.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class ShowFPS : public Engine::Component {
public:
    int currentFPS = 0;
    int fpscount = 0;
    float nextCheck = 1;

    static void Reflect(Engine::TypeInfo<ShowFPS>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Text* fpsText = nullptr;
};

}  // namespace TarnwickGame
