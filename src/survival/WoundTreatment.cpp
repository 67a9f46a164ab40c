/*
 * Keeps the untreated marker of a wound card in step with its counter by polling HasWound on each
 * update.
 */
#include "survival/WoundTreatment.h"

#include "engine/Log.h"

namespace TarnwickGame {

void WoundTreatment::Reflect(Engine::TypeInfo<WoundTreatment>& type) {
    type.Field("woundRemaining", &WoundTreatment::woundRemaining);
    type.Field("untreatedGO", &WoundTreatment::untreatedGO).Required();
}

void WoundTreatment::Awake() {
    if (!woundRemaining) {
        Logger().Error("woundremaining is null: " + Name(), &Object());
    }
}

void WoundTreatment::Update() {
    // SetActive is called only when the state differs. An unbound counter reads as no wound.
    if (untreatedGO && untreatedGO->ActiveSelf() != HasWound()) {
        untreatedGO->SetActive(HasWound());
    }
}

}  // namespace TarnwickGame
