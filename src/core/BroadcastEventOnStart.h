#pragma once
// Raises the event named in its setting once, when its scene object is first activated.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class BroadcastEventOnStart : public Engine::Component {
public:
    std::string eventName = "eventNameHere";

    static void Reflect(Engine::TypeInfo<BroadcastEventOnStart>& type);

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
