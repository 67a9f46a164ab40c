/*
 * Splits a rest into long and short units, applies their energy, shows one screen with the total
 * time and then raises one event per unit. The three Start methods differ in the units they hand
 * to Rest. Sleeping takes a separate path, which grants one long rest without a screen.
 */
#include "camp/RestHandler.h"

#include "actions/HoursToSpend.h"
#include "camp/ActionScreenLookup.h"
#include "core/MultipleRemaining.h"
#include "survival/EnergyModifier.h"

namespace TarnwickGame {

void RestHandler::Reflect(Engine::TypeInfo<RestHandler>& type) {
    using H = RestHandler;
    type.Field("actionHandler", &H::actionHandler)
        .Field("DayMinutesRemaining", &H::DayMinutesRemaining)
        .Field("energyModifer", &H::energyModifer)
        .Required()
        .Field("mosquitos", &H::mosquitos)
        .Required()
        .Field("campfire", &H::campfire)
        .Required()
        .Field("hoursPicker", &H::hoursPicker)
        .Field("sleepingShelter", &H::sleepingShelter)
        .Method("StartShortRest", &H::StartShortRest)
        .Method("StartResting", &H::StartResting)
        .Method("StartChosenRest", &H::StartChosenRest)
        .Listens("StartedSleeping", &H::OnStartedSleeping)
        .Raises("StartedResting")
        .Raises("StartedRestingBriefly");
}

void RestHandler::Awake() {
    actionHandler = FindActionScreen(*this, actionHandler);
}

bool RestHandler::MosquitosPreventResting() const {
    // Any fire cancels any number of mosquitoes: 3 mosquitoes with a campfire count of 0 prevent
    // rest, with a count of 1 they do not.
    return mosquitos->GetRemainingCount() != 0 && campfire->GetRemainingCount() == 0;
}

void RestHandler::StartShortRest() {
    Rest(0, 1);
}

void RestHandler::StartResting() {
    Rest(1, 0);
}

void RestHandler::StartChosenRest() {
    const int hours = hoursPicker ? hoursPicker->GetHoursToSpend() : 1;
    // Whole fours become long rests and the remainder short ones: 6 hours give Rest(1, 2), 3 hours
    // give Rest(0, 3).
    Rest(hours / HOURS_OF_A_LONG_REST, hours % HOURS_OF_A_LONG_REST);
}

std::string RestHandler::LongRests(int count) {
    if (MosquitosPreventResting()) {
        // Leaves before any long rest gives energy. Short rests are applied by Rest beforehand and
        // are not affected.
        return "蚊子让我睡不着，所以我没怎么休息。";
    }
    for (int i = 0; i < count; ++i) {
        energyModifer->Rest();
    }
    std::string text = "我休息了几个小时。 ";
    // Mosquitoes present at this point mean that a fire is burning, because the check above has
    // already returned otherwise.
    if (mosquitos->GetRemainingCount() != 0) {
        text += "营火的烟雾使蚊子远离.";
    }
    return text;
}

void RestHandler::Rest(int longRests, int shortRests) {
    GenericActionHandler& screen = ActionScreen(*this, actionHandler);
    for (int i = 0; i < shortRests; ++i) {
        energyModifer->RestBriefly();
    }
    std::string result;
    if (longRests > 0) {
        // When both kinds are mixed, the long rest's text is the one shown, and the short hours
        // appear just in the minutes.
        result = LongRests(longRests);
    } else if (shortRests == 1) {
        result = "我休息了一个小时. ";
    } else {
        result = "我休息了 " + std::to_string(shortRests) + " 个小时. ";
    }
    // One long and two short rests come to (1 * 4 + 2) * 60 = 360 minutes.
    const int minutes = (longRests * HOURS_OF_A_LONG_REST + shortRests) * SHORT_REST_MINUTES;
    screen.ShowActionUI("休息", result, minutes);
    for (int i = 0; i < shortRests; ++i) {
        Bus().Raise("StartedRestingBriefly");
    }
    // Also when the mosquitoes spoiled it: the hours were spent lying down all the same.
    for (int i = 0; i < longRests; ++i) {
        Bus().Raise("StartedResting");
    }
}

void RestHandler::OnStartedSleeping() {
    if (!sleepingShelter || !sleepingShelter->IsBiggerThanLow() || MosquitosPreventResting()) {
        return;
    }
    // Here mosquitoes withhold the event as well as the energy, unlike in Rest, which raises it
    // regardless.
    energyModifer->Rest();
    Bus().Raise("StartedResting");
}

}  // namespace TarnwickGame
