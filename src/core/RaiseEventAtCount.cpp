#include "core/RaiseEventAtCount.h"

#include "core/MultipleRemaining.h"

namespace TarnwickGame {

void RaiseEventAtCount::Reflect(Engine::TypeInfo<RaiseEventAtCount>& type) {
    type.Field("counter", &RaiseEventAtCount::counter).Required();
    type.Field("atCount", &RaiseEventAtCount::atCount);
    type.Field("eventName", &RaiseEventAtCount::eventName).Required();
    type.Listens("GameTimeMinutesPassed", &RaiseEventAtCount::OnMinutesPassed);
    type.RaisesNamedBy("eventName", Engine::RaiseMode::ListenerOptional);
}

void RaiseEventAtCount::OnMinutesPassed(int) {
    const int now = counter->GetRemainingCount();
    // The first minute only takes the count: a game loaded in the evening has no fresh evening.
    const bool crossed = seen_ && lastCount_ > atCount && now <= atCount;
    seen_ = true;
    lastCount_ = now;
    if (crossed) {
        Bus().Raise(eventName, Engine::RaiseMode::ListenerOptional);
    }
}

}  // namespace TarnwickGame
