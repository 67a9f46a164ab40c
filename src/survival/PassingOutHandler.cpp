#include "survival/PassingOutHandler.h"

#include "engine/Random.h"

namespace TarnwickGame {

void PassingOutHandler::Reflect(Engine::TypeInfo<PassingOutHandler>& type) {
    type.Field("calories", &PassingOutHandler::calories);
    type.Field("bodyheat", &PassingOutHandler::bodyheat);
    type.Field("oddsOfCollapsing", &PassingOutHandler::oddsOfCollapsing);
    type.Field("passingOutGO", &PassingOutHandler::passingOutGO);
    type.Listens("CompletedHeavyWork");
    type.Raises("PassedOutDueHeavyWork");
}

void PassingOutHandler::Awake() {
    passedOutId = Bus().Intern("PassedOutDueHeavyWork");
    if (!calories) {
        LogMissing("calories");
    }
    if (!bodyheat) {
        LogMissing("bodyheat");
    }
    if (!passingOutGO) {
        LogMissing("passingOutGO");
    }
}

void PassingOutHandler::OnEnable() {
    Listen("CompletedHeavyWork", &PassingOutHandler::OnCompletedHeavyWork);
}

void PassingOutHandler::OnDisable() {
    StopListening("CompletedHeavyWork", &PassingOutHandler::OnCompletedHeavyWork);
}

void PassingOutHandler::OnCompletedHeavyWork() {
    if (!IsInDangerOfPassingOut()) {
        return;
    }
    if (Rng().Range(1, 100) <= oddsOfCollapsing) {
        if (passingOutGO) {
            passingOutGO->SetActive(true);
        }
        Bus().Raise(passedOutId);
    }
}

}  // namespace TarnwickGame
