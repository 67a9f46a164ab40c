/*
 * Turns each passing hour into a possible catch: the conditions are checked, a roll is made
 * against odds scaled by the trap count, then the counters move and the event goes out. Starting
 * to walk sets the trap count to zero.
 */
#include "wildlife/TrapCanProduce.h"

#include "engine/EventBus.h"
#include "engine/Random.h"
#include "wildlife/AIDirector.h"

namespace TarnwickGame {

void TrapCanProduce::Reflect(Engine::TypeInfo<TrapCanProduce>& type) {
    type.Inherit<CounterModifier>();
    type.Field("canCatchAnimal", &TrapCanProduce::canCatchAnimal)
        .Required()
        .Field("produces", &TrapCanProduce::produces)
        .Required()
        .Field("chancesOfCatchingPerHour", &TrapCanProduce::chancesOfCatchingPerHour)
        .Field("aiDirector", &TrapCanProduce::aiDirector)
        .Required()
        .Method("Produce", &TrapCanProduce::Produce)
        .Method("RemoveTrap", &TrapCanProduce::RemoveTrap)
        .Listens("HourPassed", &TrapCanProduce::OnHourPassed)
        .Listens("StartedWalking", &TrapCanProduce::OnStartedWalking)
        .Raises("TrapWasTriggered");
}

bool TrapCanProduce::CanCatchThisHour() const {
    // OnHourPassed uses the trap counter without a null check of its own and relies on this test.
    return remaining && !remaining->HasNothingRemaining() &&
           !canCatchAnimal->HasNothingRemaining() && aiDirector->TrapCanTrigger();
}

void TrapCanProduce::OnHourPassed() {
    if (!CanCatchThisHour()) {
        return;
    }
    // The roll may equal the odds: one trap at 5 catches 6 times in 100.
    const int roll = Rng().Range(0, 100);
    // With a chance of 5 and three traps the limit is 15, so rolls 0 to 15 catch, 16 in 100.
    if (roll > chancesOfCatchingPerHour * remaining->GetRemainingCount()) {
        return;
    }
    Produce();
    Bus().Raise("TrapWasTriggered");
}

// Called by itself this only moves the two counters; the checks and the event belong to
// OnHourPassed.
void TrapCanProduce::Produce() {
    produces->IncreaseRemainingCountBy(1);
    canCatchAnimal->ReduceRemainingCountBy(1);
}

void TrapCanProduce::RemoveTrap() {
    if (remaining) {
        remaining->SetRemainingCountTo(0);
    }
}

void TrapCanProduce::OnStartedWalking() {
    RemoveTrap();
}

}  // namespace TarnwickGame
