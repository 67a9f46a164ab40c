#pragma once
// Writes a starting gear choice's name into the label on this scene object when it first shows.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class PlayerSelectedStartingGear;

class ShowStartingGearName : public Engine::Component {
public:
    PlayerSelectedStartingGear* startingGear = nullptr;

    static void Reflect(Engine::TypeInfo<ShowStartingGearName>& type);

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
