/*
 * Polls in Update and, while body heat is gone and the game is not paused, takes points off
 * maxBodyHeat on a real-time schedule. The due time carries that schedule from frame to frame, and
 * a pass that gets beyond the guards asks for a frame when the next point falls due.
 */
#include "survival/ReduceWhenBodyHeatIsZero.h"

#include "engine/Time.h"

namespace TarnwickGame {

void ReduceWhenBodyHeatIsZero::Reflect(Engine::TypeInfo<ReduceWhenBodyHeatIsZero>& type) {
    type.Field("currentBodyHeat", &ReduceWhenBodyHeatIsZero::currentBodyHeat).Required();
    type.Field("maxBodyHeat", &ReduceWhenBodyHeatIsZero::maxBodyHeat).Required();
    type.Field("updatefrequency", &ReduceWhenBodyHeatIsZero::updatefrequency);
    type.Field("nextupdatetime", &ReduceWhenBodyHeatIsZero::nextupdatetime);
    type.Field("gametime", &ReduceWhenBodyHeatIsZero::gametime).Required();
}

void ReduceWhenBodyHeatIsZero::Update() {
    if (!currentBodyHeat || !maxBodyHeat || !gametime) {
        return;
    }
    // The due time is left as it was, so if it has passed meanwhile, the first frame after a pause
    // takes a point at once.
    if (gametime->IsPaused() || currentBodyHeat->GetRemainingCount() > 0) {
        return;
    }
    const double now = Clock().realtimeSinceStartup;
    if (now > nextupdatetime) {
        maxBodyHeat->ReduceRemainingCountBy(1);
        // Counted from now, not from the old due time, so missed periods are dropped: a frame 0.3
        // seconds late at a period of 0.03 takes one point, not ten.
        nextupdatetime = static_cast<float>(now + updatefrequency);
    }
    // Due once the time has passed, so just after it.
    WantFrameAt(static_cast<double>(nextupdatetime) + 0.001);
}

}  // namespace TarnwickGame
