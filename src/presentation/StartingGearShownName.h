#pragma once
// The name a starting gear choice is shown by in the main menu. A choice is known by its scene
// object name, which is the item's name in the survival scene; the player reads the item's own
// Chinese name instead, the one the backpack shows.
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class StartingGearShownName : public Engine::Component {
public:
    std::string shownName;

    static void Reflect(Engine::TypeInfo<StartingGearShownName>& type) {
        type.Field("shownName", &StartingGearShownName::shownName).Required();
    }
};

}  // namespace TarnwickGame
