#pragma once
// The scenario's background picture, tinted by day and by night.
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Image;
}

namespace TarnwickGame {

class GameTimeTicks;

class BackgroundImageHandler : public Engine::Component {
public:
    GameTimeTicks* gametime = nullptr;
    Engine::Image* currentBackgroundImage = nullptr;
    Engine::Color dayColor{1, 1, 1, 1};
    Engine::Color nightColor{0.35f, 0.4f, 0.55f, 1};

    static void Reflect(Engine::TypeInfo<BackgroundImageHandler>& type);

    void SetCurrentBackgroundImage(Engine::Image* image);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
