#pragma once
// Adds one to its counter each time a design-time event happens (a forage tally, say).
// The event's name is a design-time setting; the name read when the member is enabled is the one
// it stops listening to when disabled, even if the setting changed in between.
#include <string>

#include "survival/CounterModifier.h"

namespace TarnwickGame {

class IncreaseOnEvent : public CounterModifier {
public:
    std::string eventToListen = "DidForageAction";

    static void Reflect(Engine::TypeInfo<IncreaseOnEvent>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEvent();

    std::string listeningTo;
};

}  // namespace TarnwickGame
