#pragma once
// Colours a water source's label by whether it can be used right now.
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Text;
}

namespace TarnwickGame {

class CollectWater;

class CheckWaterAvailability : public Engine::Component {
public:
    Engine::Text* displaytext = nullptr;
    CollectWater* waterSource = nullptr;
    Engine::Color waterAvailableColor;
    Engine::Color waterNotAvailableColor;

    static void Reflect(Engine::TypeInfo<CheckWaterAvailability>& type);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
