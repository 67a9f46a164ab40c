#pragma once
// A panel that is moved into view and out of view at once, keeping everything under it alive
// (hiding it by its active flag would stop its components).
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class RectTransform;
}

namespace TarnwickGame {

class SmoothScreenTransition : public Engine::Component {
public:
    // Far beyond any canvas.
    static constexpr float OUT_OF_VIEW = 99999;

    static void Reflect(Engine::TypeInfo<SmoothScreenTransition>& type);

    void ShowSmoothly();
    void HideSmoothly();
    bool IsShown() const;

protected:
    void Awake() override;

private:
    Engine::RectTransform* t = nullptr;
};

}  // namespace TarnwickGame
