/*
 * Turns wound events into counter changes and a message for the player. Each event handler first
 * asks HasCounters and changes nothing when one of the five counters is unbound, so a wound is
 * never half applied for lack of a counter. Predator and bear events share OnMauled, and only the
 * snake bite raises an event of its own.
 */
#include "survival/WoundHandler.h"

#include "engine/Random.h"

namespace TarnwickGame {

void WoundHandler::Reflect(Engine::TypeInfo<WoundHandler>& type) {
    type.Field("encounterText", &WoundHandler::encounterText);
    type.Field("encounterGO", &WoundHandler::encounterGO);
    type.Field("energy", &WoundHandler::energy);
    type.Field("legInjury", &WoundHandler::legInjury);
    type.Field("ribcageInjury", &WoundHandler::ribcageInjury);
    type.Field("snakebiteWound", &WoundHandler::snakebiteWound);
    type.Field("survivorCondition", &WoundHandler::survivorCondition);
    type.Method("ShowWoundMessage", &WoundHandler::ShowWoundMessage);
    type.Listens("GotWoundedBySnake", &WoundHandler::OnGotWoundedBySnake);
    type.Listens("GotWoundedByPredator", &WoundHandler::OnMauled);
    type.Listens("GotWoundedByBear", &WoundHandler::OnMauled);
    type.Listens("GotHuntingWound", &WoundHandler::OnGotHuntingWound);
    type.Raises("UnlockAchievementSnakeBite");
}

void WoundHandler::Awake() {
    unlockSnakeBiteId = Bus().Intern("UnlockAchievementSnakeBite");
    const struct {
        const void* set;
        const char* name;
    } settings[] = {{encounterText, "encounterText"},
                    {encounterGO, "encounterGO"},
                    {energy, "energy"},
                    {legInjury, "legInjury"},
                    {ribcageInjury, "ribcageInjury"},
                    {snakebiteWound, "snakebiteWound"},
                    {survivorCondition, "survivorCondition"}};
    // Missing settings are only logged here, so the null checks in the handlers and in
    // ShowWoundMessage are still needed.
    for (const auto& setting : settings) {
        if (!setting.set) {
            LogMissing(setting.name);
        }
    }
}

// Text and panel are checked separately, so one works without the other. The text is set first, so
// the panel does not open on an old message.
void WoundHandler::ShowWoundMessage(const std::string& msg) {
    if (encounterText) {
        encounterText->SetText(msg);
    }
    if (encounterGO) {
        encounterGO->SetActive(true);
    }
}

void WoundHandler::OnGotWoundedBySnake() {
    if (!HasCounters()) {
        return;
    }
    ShowWoundMessage(SNAKE_BITE_MESSAGE);
    energy->ReduceRemainingCountToZero();
    // The end of the range is excluded, so a bite costs 25 to 74.
    survivorCondition->ReduceRemainingCountBy(
        Rng().Range(SNAKE_BITE_LOSS_MIN, SNAKE_BITE_LOSS_END));
    snakebiteWound->IncreaseRemainingCountBy(1);
    Bus().Raise(unlockSnakeBiteId);
}

void WoundHandler::OnMauled() {
    if (!HasCounters()) {
        return;
    }
    // Costs 80 to 99, and both injuries below grow by one.
    survivorCondition->ReduceRemainingCountBy(Rng().Range(MAULED_LOSS_MIN, MAULED_LOSS_END));
    energy->ReduceRemainingCountToZero();
    ribcageInjury->IncreaseRemainingCountBy(1);
    legInjury->IncreaseRemainingCountBy(1);
    ShowWoundMessage(MAULED_MESSAGE);
}

void WoundHandler::OnGotHuntingWound() {
    if (!HasCounters()) {
        return;
    }
    // A fixed loss; energy and the wound counters stay as they are.
    survivorCondition->ReduceRemainingCountBy(BRUISED_LOSS);
    ShowWoundMessage(BRUISED_MESSAGE);
}

}  // namespace TarnwickGame
