#pragma once
// Marks an item as usable: the label of its use button and the event that using it raises, which
// the item's effect answers (bandages heal, tablets purify water ...).
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class CanBeUsed : public Engine::Component {
public:
    static constexpr const char* DEFAULT_EVENT = "canBeUsedForSomethingEvent";

    std::string useVerb = "USE";
    std::string eventToBroadcast = DEFAULT_EVENT;

    static void Reflect(Engine::TypeInfo<CanBeUsed>& type);

protected:
    void Awake() override;
};

}  // namespace TarnwickGame
