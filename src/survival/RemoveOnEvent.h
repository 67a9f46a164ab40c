#pragma once
// Takes one from its counter each time a design-time event happens.
#include <string>

#include "survival/NamedEventModifier.h"

namespace TarnwickGame {

class RemoveOnEvent : public NamedEventModifier {
public:
    std::string RemoveWhenEventOccurs = "EventThatDestroys";

    static void Reflect(Engine::TypeInfo<RemoveOnEvent>& type);

protected:
    const std::string& EventName() const override { return RemoveWhenEventOccurs; }
    const char* EventNameSetting() const override { return "RemoveWhenEventOccurs"; }
    void ChangeCounter(MultipleRemaining& counter) override { counter.ReduceRemainingCountBy(1); }
};

}  // namespace TarnwickGame
