#pragma once
// Announces the hunted-down piglet achievement each time its scene object is shown.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class BroadcastEvent : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<BroadcastEvent>& type);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::EventId achievementEvent;
};

}  // namespace TarnwickGame
