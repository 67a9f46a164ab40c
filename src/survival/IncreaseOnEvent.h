#pragma once
// Adds one to its counter each time a design-time event happens (a forage tally, say).
#include <string>

#include "survival/NamedEventModifier.h"

namespace TarnwickGame {

class IncreaseOnEvent : public NamedEventModifier {
public:
    std::string eventToListen = "DidForageAction";

    static void Reflect(Engine::TypeInfo<IncreaseOnEvent>& type);

protected:
    const std::string& EventName() const override { return eventToListen; }
    const char* EventNameSetting() const override { return "eventToListen"; }
    void ChangeCounter(MultipleRemaining& counter) override { counter.IncreaseRemainingCountBy(1); }
};

}  // namespace TarnwickGame
