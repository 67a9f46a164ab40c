/*
 * Wood is spent and minutes of smoke are gained, provided the campfire still burns.
 * LightSignalFire makes both checks before it touches a counter, so a refused attempt ends at the
 * fail screen and costs nothing. The event comes last, so its listeners find the wood and smoke
 * counters already changed.
 */
#include "camp/SignalFireBuilder.h"

#include <string>

#include "camp/ActionScreenLookup.h"
#include "core/MultipleRemaining.h"

namespace TarnwickGame {

void SignalFireBuilder::Reflect(Engine::TypeInfo<SignalFireBuilder>& type) {
    using B = SignalFireBuilder;
    type.Field("genericActionHandler", &B::genericActionHandler)
        .Field("campfire", &B::campfire)
        .Required()
        .Field("wood", &B::wood)
        .Required()
        .Field("signalFire", &B::signalFire)
        .Required()
        .Field("woodNeeded", &B::woodNeeded)
        .Field("smokesForMinutes", &B::smokesForMinutes)
        .Method("LightSignalFire", &B::LightSignalFire)
        .Raises("LitSignalFire", Engine::RaiseMode::ListenerOptional);
}

void SignalFireBuilder::Awake() {
    // Reflect does not require this reference, so it may be unset in the scene; the lookup's
    // result replaces it.
    genericActionHandler = FindActionScreen(*this, genericActionHandler);
}

void SignalFireBuilder::LightSignalFire() {
    GenericActionHandler& screen = ActionScreen(*this, genericActionHandler);
    if (campfire->HasNothingRemaining()) {
        screen.ShowFailScreen("信号火要从篝火里点起来。我得先生火。");
        return;
    }
    // With the default of 3, two pieces are refused and three are enough, leaving none.
    if (!wood->HasRemainingAtLeast(woodNeeded)) {
        screen.ShowFailScreen("信号火需要 " + std::to_string(woodNeeded) + " 根木柴。");
        return;
    }
    wood->ReduceRemainingCountBy(woodNeeded);
    // A second signal on a smoking one adds its hours, up to what the pile can hold.
    signalFire->IncreaseRemainingCountBy(smokesForMinutes);
    screen.ShowActionUI("点燃信号火",
                        "我把木柴和青树枝堆在篝火上。浓浓的白烟升上了天空，从很远的地方都能看见。",
                        LIGHTING_MINUTES);
    Bus().Raise("LitSignalFire", Engine::RaiseMode::ListenerOptional);
}

}  // namespace TarnwickGame
