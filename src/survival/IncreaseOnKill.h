#pragma once
// Adds one to its counter for each kill, announced under a design-time event name.
// The event's name is a design-time setting; the name read when the member is enabled is the one
// it stops listening to when disabled, even if the setting changed in between.
#include <string>

#include "survival/CounterModifier.h"

namespace TarnwickGame {

class IncreaseOnKill : public CounterModifier {
public:
    std::string gameEventToListen = "killedsomething";

    static void Reflect(Engine::TypeInfo<IncreaseOnKill>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEvent();

    std::string listeningTo;
};

}  // namespace TarnwickGame
