#include "presentation/ShowOnlyWhenRemainingIsLower.h"

#include "core/MultipleRemaining.h"
#include "core/WidgetSupport.h"
#include "engine/Engine.h"

namespace TarnwickGame {

using WidgetSupport::SetShown;

void ShowOnlyWhenRemainingIsLower::Reflect(Engine::TypeInfo<ShowOnlyWhenRemainingIsLower>& type) {
    using W = ShowOnlyWhenRemainingIsLower;
    type.Field("showGO", &W::showGO)
        .Field("value", &W::value)
        .Field("remaining", &W::remaining)
        .Listens("GameTimeMinutesPassed")
        .Listens("NightBegins")
        .Listens("DayBegins");
}

void ShowOnlyWhenRemainingIsLower::Awake() {
    if (!remaining) {
        LogMissing("remaining");
    }
}

void ShowOnlyWhenRemainingIsLower::OnEnable() {
    Listen("GameTimeMinutesPassed", &ShowOnlyWhenRemainingIsLower::OnMinutesPassed);
    Listen("NightBegins", &ShowOnlyWhenRemainingIsLower::Decide);
    Listen("DayBegins", &ShowOnlyWhenRemainingIsLower::Decide);
}

void ShowOnlyWhenRemainingIsLower::OnDisable() {
    StopListening("GameTimeMinutesPassed", &ShowOnlyWhenRemainingIsLower::OnMinutesPassed);
    StopListening("NightBegins", &ShowOnlyWhenRemainingIsLower::Decide);
    StopListening("DayBegins", &ShowOnlyWhenRemainingIsLower::Decide);
}

void ShowOnlyWhenRemainingIsLower::Decide() {
    if (remaining) {
        SetShown(showGO, remaining->GetRemainingCount() < value);
    }
}

}  // namespace TarnwickGame
