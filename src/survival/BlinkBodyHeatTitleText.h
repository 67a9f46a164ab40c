#pragma once
// A stat's title in a warning colour while its counter is low.
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class MultipleRemaining;

class BlinkBodyHeatTitleText : public Engine::Component {
public:
    MultipleRemaining* remaining = nullptr;
    Engine::Text* title = nullptr;
    Engine::Color defaultColor{1, 1, 1, 1};
    Engine::Color warningColor{1, 0, 0, 1};

    static void Reflect(Engine::TypeInfo<BlinkBodyHeatTitleText>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
