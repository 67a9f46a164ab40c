/*
 * Makes one fire-making method available as data for the starter, which reads the fields and calls
 * back into the tool once the flame has taken. The tool rolls no dice and spends nothing itself;
 * its only action is to raise an event named in its data.
 */
#include "camp/CampfireStartFireTool.h"

#include "core/MultipleRemaining.h"
#include "engine/Engine.h"

namespace TarnwickGame {

void CampfireStartFireTool::Reflect(Engine::TypeInfo<CampfireStartFireTool>& type) {
    using T = CampfireStartFireTool;
    type.Field("firestartingtool", &T::firestartingtool)
        .Required()
        .Field("oddsOfSuccess", &T::oddsOfSuccess)
        .Field("fireStartTakesMinutes", &T::fireStartTakesMinutes)
        .Field("startfireClip", &T::startfireClip)
        .Field("beginActionText", &T::beginActionText)
        .Field("gotFireGoingText", &T::gotFireGoingText)
        .Field("oddsOfBreakingTool", &T::oddsOfBreakingTool)
        .Field("requiredGearBreaksText", &T::requiredGearBreaksText)
        .Field("consumesTool", &T::consumesTool)
        .Field("producesSomething", &T::producesSomething)
        .Field("canFailIfNoEnergy", &T::canFailIfNoEnergy)
        .Field("causesInjuries", &T::causesInjuries)
        .Field("notifyAfterSuccessEventName", &T::notifyAfterSuccessEventName)
        .Method("NotifyEventAfterSuccess", &T::NotifyEventAfterSuccess)
        .RaisesNamedBy("notifyAfterSuccessEventName", Engine::RaiseMode::ListenerOptional);
}

// An empty name means that this tool announces nothing. The name comes from data, so the event is
// raised with the listener optional, the same mode that Reflect declares for it.
void CampfireStartFireTool::NotifyEventAfterSuccess() {
    if (!notifyAfterSuccessEventName.empty()) {
        Bus().Raise(notifyAfterSuccessEventName, Engine::RaiseMode::ListenerOptional);
    }
}

}  // namespace TarnwickGame
