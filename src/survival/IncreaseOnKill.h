#pragma once
// Adds one to its counter for each kill, announced under a design-time event name.
#include <string>

#include "survival/NamedEventModifier.h"

namespace TarnwickGame {

class IncreaseOnKill : public NamedEventModifier {
public:
    std::string gameEventToListen = "killedsomething";

    static void Reflect(Engine::TypeInfo<IncreaseOnKill>& type);

protected:
    const std::string& EventName() const override { return gameEventToListen; }
    const char* EventNameSetting() const override { return "gameEventToListen"; }
    void ChangeCounter(MultipleRemaining& counter) override { counter.IncreaseRemainingCountBy(1); }
};

}  // namespace TarnwickGame
