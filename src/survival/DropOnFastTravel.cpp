#include "survival/DropOnFastTravel.h"

namespace TarnwickGame {

void DropOnFastTravel::Reflect(Engine::TypeInfo<DropOnFastTravel>& type) {
    type.Inherit<CounterModifier>();
    type.Field("reduceRemainingBy", &DropOnFastTravel::reduceRemainingBy);
    type.Listens("CompletedFastTravel");
}

void DropOnFastTravel::OnEnable() {
    Listen("CompletedFastTravel", &DropOnFastTravel::OnCompletedFastTravel);
}

void DropOnFastTravel::OnDisable() {
    StopListening("CompletedFastTravel", &DropOnFastTravel::OnCompletedFastTravel);
}

void DropOnFastTravel::OnCompletedFastTravel() {
    if (!remaining) {
        return;
    }
    remaining->ReduceRemainingCountBy(reduceRemainingBy);
}

}  // namespace TarnwickGame
