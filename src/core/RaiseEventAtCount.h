#pragma once
// Raises a design-time event once each time a counting-down counter passes a value: on the
// daylight counter, the moment evening falls. Crossings are seen as game minutes pass, so a
// count that jumps back up (a new day) or starts below the value raises nothing.
#include <string>

#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/TypeInfo.h"

namespace TarnwickGame {

class MultipleRemaining;

class RaiseEventAtCount : public Engine::Component {
public:
    MultipleRemaining* counter = nullptr;
    int atCount = 0;  // raised when the count goes from above this to this or below
    std::string eventName;

    static void Reflect(Engine::TypeInfo<RaiseEventAtCount>& type);

private:
    void OnMinutesPassed(int minutes);

    bool seen_ = false;
    int lastCount_ = 0;
};

}  // namespace TarnwickGame
