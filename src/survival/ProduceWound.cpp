/*
 * Holds which wound an injury causes and draws how much worse it gets. Nothing here touches the
 * wound's counter: a caller fetches the wound and the amount separately and applies them itself.
 */
#include "survival/ProduceWound.h"

#include "engine/Random.h"

namespace TarnwickGame {

void ProduceWound::Reflect(Engine::TypeInfo<ProduceWound>& type) {
    type.Field("woundToProduce", &ProduceWound::woundToProduce);
    type.Field("increaseWoundSeverityByMin", &ProduceWound::increaseWoundSeverityByMin);
    type.Field("increaseWoundSeverityByMax", &ProduceWound::increaseWoundSeverityByMax);
    type.Method("GetWoundToProduce", &ProduceWound::GetWoundToProduce);
    type.Method("GetIncreaseSeverityBy", &ProduceWound::GetIncreaseSeverityBy);
}

int ProduceWound::GetIncreaseSeverityBy() {
    // With the defaults 6 and 12 the result is 6 to 11; each call draws again, so keep the value
    // if it is needed twice.
    return Rng().Range(increaseWoundSeverityByMin, increaseWoundSeverityByMax);
}

}  // namespace TarnwickGame
