#pragma once
// What the timed bars of the hour and of the night share: a bar that grows in width from one unit
// at a set speed each time it is shown, drawn one frame behind its value, and says once that it
// is full. Each bar decides what it says, and whether landing exactly on its end counts as full.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace Engine {
class RectTransform;
}

namespace TarnwickGame {

class GrowingProgressbar : public Engine::Component {
public:
    enum class Completion { AtEnd, PastEnd };

    float currentProgress = 1;
    int maxProgress = 400;
    int progressBarHeight = 60;
    float progressbarspeed = 100;
    Engine::RectTransform* rect = nullptr;
    bool completed = false;

    static void Reflect(Engine::TypeInfo<GrowingProgressbar>& type);

protected:
    explicit GrowingProgressbar(Completion completion) : completion(completion) {}

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // After each frame's growth, before the bar is checked for full.
    virtual void Grown() {}
    virtual void Completed() = 0;

private:
    void ShowWidth();

    Completion completion;
};

}  // namespace TarnwickGame
