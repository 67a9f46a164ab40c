#pragma once
// Announces that the camp page was opened, for the campfire builder.
#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class EnteredCampsite : public Engine::Component {
public:
    static void Reflect(Engine::TypeInfo<EnteredCampsite>& type);

    void Enter();
};

}  // namespace TarnwickGame
