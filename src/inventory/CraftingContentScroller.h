#pragma once
// Slides the strip of recipe cards one card to the left or right. Each frame moves the strip a
// fixed step toward its target and snaps it there once it is within a step, so the slide takes
// the same number of frames on any machine.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class RectTransform;
}

namespace TarnwickGame {

class CraftingContentScroller : public Engine::Component {
public:
    Engine::RectTransform* contentToScroll = nullptr;
    int scrollAmount = 1250;
    float targetX = 0;
    bool reachedTarget = true;
    int scrollSpeed = 100;

    static void Reflect(Engine::TypeInfo<CraftingContentScroller>& type);

    void ScrollLeft();
    void ScrollRight();
    int GetScrollTreshold() const { return scrollTreshold; }

protected:
    void Awake() override;
    void Update() override;

private:
    void KeepTargetOnStrip();
    float StripWidth() const;

    int scrollTreshold = 0;
};

}  // namespace TarnwickGame
