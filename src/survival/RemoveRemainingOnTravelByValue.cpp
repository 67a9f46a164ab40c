/*
 * Charges a counter a fixed toll at each arrival.
 */
#include "survival/RemoveRemainingOnTravelByValue.h"

namespace TarnwickGame {

void RemoveRemainingOnTravelByValue::Reflect(
    Engine::TypeInfo<RemoveRemainingOnTravelByValue>& type) {
    type.Inherit<CounterModifier>();
    type.Field("removeBy", &RemoveRemainingOnTravelByValue::removeBy);
    type.Listens("TraveledToNextLocation",
                 &RemoveRemainingOnTravelByValue::OnTraveledToNextLocation);
}

void RemoveRemainingOnTravelByValue::OnTraveledToNextLocation() {
    if (!remaining) {
        return;
    }
    // The default `removeBy` of 0 asks for no loss, so the amount has to be set for each use; with
    // 3, two arrivals ask for 6 in all.
    remaining->ReduceRemainingCountBy(removeBy);
}

}  // namespace TarnwickGame
