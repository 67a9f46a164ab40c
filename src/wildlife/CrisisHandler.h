#pragma once
// The holder of the crises, named after the event it is meant to answer one day; it answers none.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class CrisisHandler : public Engine::Component {
public:
    std::string eventToListed = "CollectedWoodActionHappened";

    static void Reflect(Engine::TypeInfo<CrisisHandler>& type) {
        type.Field("eventToListed", &CrisisHandler::eventToListed);
    }
};

}  // namespace TarnwickGame
