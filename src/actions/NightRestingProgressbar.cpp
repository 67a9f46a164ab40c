/*
 * Turns the end of the shared growing bar into the NightProgressBarCompleted event, whose id is
 * interned once in Awake and reused for each run.
 */
#include "actions/NightRestingProgressbar.h"

#include "engine/Engine.h"

namespace TarnwickGame {

void NightRestingProgressbar::Reflect(Engine::TypeInfo<NightRestingProgressbar>& type) {
    type.Inherit<GrowingProgressbar>();
    type.Raises("NightProgressBarCompleted");
}

void NightRestingProgressbar::Awake() {
    completedId = Bus().Intern("NightProgressBarCompleted");
    GrowingProgressbar::Awake();
}

void NightRestingProgressbar::Completed() {
    Bus().Raise(completedId);
}

}  // namespace TarnwickGame
