#pragma once
// Lets a button or another design-time binding raise an event by name, without argument.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class GameEventBroadcaster : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<GameEventBroadcaster>& type);

    void BroadcastGameEventString(const std::string& eventName);
};

}  // namespace TarnwickGame
