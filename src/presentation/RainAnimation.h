#pragma once
// Rain on screen: shows the rain layer while the rain counter says it rains, and lets its sheet
// of streaks fall. The sheet is the content of a scroll view the size of the picture, which
// clips it; it is one repeat of its pattern taller than the view and starts over each time it
// has fallen that far.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class SceneObject;
class ScrollRect;
}  // namespace Engine

namespace TarnwickGame {

class MultipleRemaining;

class RainAnimation : public Engine::Component {
public:
    MultipleRemaining* rain = nullptr;
    Engine::SceneObject* rainGO = nullptr;
    Engine::ScrollRect* drops = nullptr;  // optional: without it the layer stands still
    float fallSpeed = 1400;               // reference units a second

    static void Reflect(Engine::TypeInfo<RainAnimation>& type);

    // The scroll offset after the sheet falls this much more (it falls as the offset shrinks):
    // from 0 up to (not including) the height of one repeat.
    static float FallenOffset(float offset, float fall, float repeat);

protected:
    void Update() override;
};

}  // namespace TarnwickGame
