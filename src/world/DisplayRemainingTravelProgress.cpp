/*
 * Builds one status line from the location name, the day count and a miles count, and rewrites it
 * whole when one of several events arrives or UpdateTexts is called by name. Awake logs unset
 * fields early; of these only a missing text label makes an update fail, while the others have a
 * fallback in the line.
 */
#include "world/DisplayRemainingTravelProgress.h"

#include <string>

#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "world/ScenarioHandler.h"

namespace TarnwickGame {

namespace {

// The counters themselves are not watched, so a changed count shows only after one of these events
// or a direct call.
constexpr const char* UPDATE_EVENTS[] = {"UpdatedCurrentLocation", "SurvivedAnotherDay",
                                         "CompletedScenarioSetup", "CompletedMoveToNextLocation"};

int CountOf(const MultipleRemaining* counter) {
    return counter ? counter->GetRemainingCount() : 0;
}

}  // namespace

void DisplayRemainingTravelProgress::Reflect(
    Engine::TypeInfo<DisplayRemainingTravelProgress>& type) {
    type.Field("currentValueText", &DisplayRemainingTravelProgress::currentValueText);
    type.Field("milesFromSafety", &DisplayRemainingTravelProgress::milesFromSafety);
    type.Field("milesTraveled", &DisplayRemainingTravelProgress::milesTraveled);
    type.Field("daysSurvived", &DisplayRemainingTravelProgress::daysSurvived);
    type.Field("areaMap", &DisplayRemainingTravelProgress::areaMap);
    type.Field("scenarioHandler", &DisplayRemainingTravelProgress::scenarioHandler);
    type.Method("UpdateTexts", &DisplayRemainingTravelProgress::UpdateTexts);
    for (const char* name : UPDATE_EVENTS) {
        type.Listens(name, &DisplayRemainingTravelProgress::UpdateTexts);
    }
}

void DisplayRemainingTravelProgress::Awake() {
    // The fields have different pointer types; held as const void* they can share one loop, which
    // only tests for null and reports every unset field, not just the first.
    const std::pair<const void*, const char*> wanted[] = {
        {currentValueText, "currentValueText"},
        {milesFromSafety, "milesFromSafety"},
        {milesTraveled, "milesTraveled"},
        {daysSurvived, "daysSurvived"},
        {areaMap, "areaMap"},
        {scenarioHandler, "scenarioHandler"},
    };
    for (const auto& [setting, name] : wanted) {
        if (!setting) {
            LogMissing(name);
        }
    }
}

void DisplayRemainingTravelProgress::UpdateTexts() {
    if (!currentValueText) {
        throw Engine::Error(Object().Name() + " has no currentValueText to show the progress on");
    }
    std::string line = scenarioHandler ? scenarioHandler->GetCurrentLocationName() : "---";
    line += " / ";
    line += "天 " + std::to_string(CountOf(daysSurvived));
    line += " / ";
    // An unbound map counts as not held. With 12 miles left and 30 walked, the line shows 12 with
    // the map and 30 without it.
    if (areaMap && areaMap->HasOneOrMoreRemaining()) {
        line += std::to_string(CountOf(milesFromSafety)) + " 英里 来自安全";
    } else {
        line += std::to_string(CountOf(milesTraveled)) + " 英里 旅行";
    }
    currentValueText->SetText(std::move(line));
}

}  // namespace TarnwickGame
