#pragma once
// Takes one from its counter each time a design-time event happens.
// The event's name is a design-time setting; the name read when the member is enabled is the one
// it stops listening to when disabled, even if the setting changed in between.
#include <string>

#include "survival/CounterModifier.h"

namespace TarnwickGame {

class RemoveOnEvent : public CounterModifier {
public:
    std::string RemoveWhenEventOccurs = "EventThatDestroys";

    static void Reflect(Engine::TypeInfo<RemoveOnEvent>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEvent();

    std::string listeningTo;
};

}  // namespace TarnwickGame
