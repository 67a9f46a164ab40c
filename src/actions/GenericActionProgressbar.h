#pragma once
// The fill bar of the action screen. It restarts from empty each time its panel is shown, fills in
// real time (2.5 seconds at normal speed) and says so when it is full; the player may slow it down
// to watch the action a little longer.
#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/TypeInfo.h"

namespace Engine {
class Image;
}

namespace TarnwickGame {

class GenericActionProgressbar : public Engine::Component {
public:
    static constexpr float NORMAL_SPEED = 0.4f;
    static constexpr float SLOW_SPEED = 0.1f;
    // Float steps never quite add up to 1.
    static constexpr float FULL = 0.999999f;

    float currentProgress = 0;
    float speedPercentPerSecond = NORMAL_SPEED;
    Engine::Image* progressbarImage = nullptr;
    bool completed = false;

    static void Reflect(Engine::TypeInfo<GenericActionProgressbar>& type);

    void SetSpeedSlow() { speedPercentPerSecond = SLOW_SPEED; }
    void SetSpeedNormal() { speedPercentPerSecond = NORMAL_SPEED; }
    bool IsCompleted() const { return completed; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Complete();

    Engine::EventId completedId;
};

}  // namespace TarnwickGame
