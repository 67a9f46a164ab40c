/*
 * At nightfall the calorie count decides whether the tally of days without food grows by one,
 * shrinks or stays as it is.
 */
#include "survival/DaysWithoutFoodHandler.h"

#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "engine/SceneObject.h"

namespace TarnwickGame {

void DaysWithoutFoodHandler::Reflect(Engine::TypeInfo<DaysWithoutFoodHandler>& type) {
    type.Field("calories", &DaysWithoutFoodHandler::calories)
        .Required()
        .Field("daysWithoutFood", &DaysWithoutFoodHandler::daysWithoutFood)
        .Required();
    type.Listens("NightBegins", &DaysWithoutFoodHandler::OnNightBegins);
}

void DaysWithoutFoodHandler::OnNightBegins() {
    // A missing link throws rather than being skipped; if both are missing, the message names only
    // calories.
    if (!calories || !daysWithoutFood) {
        throw Engine::Error(Object().Path() + " is missing " +
                            (calories ? "daysWithoutFood" : "calories"));
    }
    // Some calories, but not a high count, leave the tally unchanged: such an evening neither adds
    // a day nor forgives any.
    const int count = calories->GetRemainingCount();
    if (count <= 0) {
        daysWithoutFood->IncreaseRemainingCountBy(1);
    } else if (calories->IsNotLow() && calories->IsHigh()) {
        daysWithoutFood->ReduceRemainingCountBy(DAYS_FORGIVEN_WHEN_FED);
    }
}

}  // namespace TarnwickGame
