#pragma once
// The night rest bar: grows across four seconds while the night is slept away, then tells the day
// and night screens that the survivor is up again.
#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/TypeInfo.h"

namespace Engine {
class RectTransform;
}

namespace TarnwickGame {

class NightRestingProgressbar : public Engine::Component {
public:
    float currentProgress = 1;
    int maxProgress = 400;
    int progressBarHeight = 60;
    float progressbarspeed = 100;
    Engine::RectTransform* rect = nullptr;
    bool completed = false;

    static void Reflect(Engine::TypeInfo<NightRestingProgressbar>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowWidth();

    Engine::EventId completedId;
};

}  // namespace TarnwickGame
