#pragma once
// A counter modifier that answers an event whose name is a design-time setting (a forage tally,
// a kill count). The name read when the member is enabled is the one it stops listening to when
// disabled, even if the setting changed in between; an empty name is logged and heard never.
#include <string>

#include "survival/CounterModifier.h"

namespace TarnwickGame {

class NamedEventModifier : public CounterModifier {
protected:
    // Only says when the name is empty: each member declares its listening by its own key.
    void OnEnable() override;

    // The setting that names the event, and its scene-file key for the missing-setting log.
    virtual const std::string& EventName() const = 0;
    virtual const char* EventNameSetting() const = 0;
    // Called for each event while the member has a counter.
    virtual void ChangeCounter(MultipleRemaining& counter) = 0;

    void OnEvent();
};

}  // namespace TarnwickGame
