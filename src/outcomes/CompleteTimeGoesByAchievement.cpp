/*
 * Polls the play-time counter on each Update and raises the unlock event once when the limit is
 * passed.
 */
#include "outcomes/CompleteTimeGoesByAchievement.h"

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"

namespace TarnwickGame {

void CompleteTimeGoesByAchievement::Reflect(Engine::TypeInfo<CompleteTimeGoesByAchievement>& type) {
    type.Field("logPlaytime", &CompleteTimeGoesByAchievement::logPlaytime)
        .Required()
        .Raises(UNLOCK_EVENT, Engine::RaiseMode::ListenerOptional);
}

void CompleteTimeGoesByAchievement::Update() {
    // The comparison is strict: 6000 does not unlock, 6001 does. Once completed_ is set, the
    // counter is no longer read.
    if (!completed_ && logPlaytime->GetRemainingCount() > PLAYTIME_SECONDS) {
        completed_ = true;
        Bus().Raise(UNLOCK_EVENT, Engine::RaiseMode::ListenerOptional);
    }
}

}  // namespace TarnwickGame
