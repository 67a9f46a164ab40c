// The component types of this subsystem that scene files may name.
#include "core/RegisterCore.h"
#include "core/AlertWhenZero.h"
#include "core/BroadcastEvent.h"
#include "core/BroadcastEventOnStart.h"
#include "core/DayBeginsHandler.h"
#include "core/DayNightHandler.h"
#include "core/DaylightModifier.h"
#include "core/DebugHandler.h"
#include "core/Debugger.h"
#include "core/DisplayValue.h"
#include "core/ErrorHandler.h"
#include "core/GameDebug.h"
#include "core/GameDifficulty.h"
#include "core/GameEventBroadcaster.h"
#include "core/GameTimeTicks.h"
#include "core/HeatValue.h"
#include "core/KnifeHandler.h"
#include "core/LightsourceHandler.h"
#include "core/MultipleRemaining.h"
#include "core/NameAndInformation.h"
#include "core/NightBeginsHandler.h"
#include "core/RaiseEventAtCount.h"
#include "core/Randomizer.h"
#include "core/SaveDataArray.h"
#include "core/SceneHandler.h"
#include "core/SumMultipleRemaining.h"
#include "core/TurnHandler.h"
#include "core/UniqueId.h"
#include "core/UniqueIdChecker.h"
#include "core/Value.h"

namespace TarnwickGame {

// Each call ties a component class to the string by which a scene file names it. The strings are
// data, not code: changing one here without changing the scenes that use it leaves those scenes
// naming an unknown type, and the compiler cannot notice. A new component needs its header
// included above as well as a line here.
void RegisterCore(Engine::TypeRegistry& registry) {
    registry.Register<MultipleRemaining>("MultipleRemaining");
    registry.Register<NameAndInformation>("NameAndInformation");
    registry.Register<GameDifficulty>("GameDifficulty");
    // Its Reflect declares nothing, so being placed in a scene is all the setup it takes; the work
    // happens in Awake.
    registry.Register<Randomizer>("Randomizer");
    registry.Register<UniqueId>("UniqueId");
    registry.Register<UniqueIdChecker>("UniqueIdChecker");
    registry.Register<GameTimeTicks>("GameTimeTicks");
    registry.Register<DaylightModifier>("DaylightModifier");
    registry.Register<DayBeginsHandler>("DayBeginsHandler");
    registry.Register<NightBeginsHandler>("NightBeginsHandler");
    // Registered although it has no behaviour, because a scene file can only place a marker whose
    // type is known.
    registry.Register<TurnHandler>("TurnHandler");
    registry.Register<HeatValue>("HeatValue");
    registry.Register<AlertWhenZero>("AlertWhenZero");
    registry.Register<Value>("Value");
    // Looks for a MultipleRemaining on its own scene object at Awake, so a scene that names this
    // type has to put both on the same object.
    registry.Register<SumMultipleRemaining>("SumMultipleRemaining");
    registry.Register<SaveDataArray>("SaveDataArray");
    registry.Register<KnifeHandler>("KnifeHandler");
    registry.Register<LightsourceHandler>("LightsourceHandler");
    registry.Register<BroadcastEvent>("BroadcastEvent");
    registry.Register<BroadcastEventOnStart>("BroadcastEventOnStart");
    registry.Register<GameEventBroadcaster>("GameEventBroadcaster");
    registry.Register<DebugHandler>("DebugHandler");
    registry.Register<Debugger>("Debugger");
    registry.Register<GameDebug>("GameDebug");
    registry.Register<ErrorHandler>("ErrorHandler");
    // Its two load methods are reflected by name, which is how button bindings in a scene reach
    // them.
    registry.Register<SceneHandler>("SceneHandler");
    registry.Register<DisplayValue>("DisplayValue");
    registry.Register<DayNightHandler>("DayNightHandler");
    registry.Register<RaiseEventAtCount>("RaiseEventAtCount");
}

}  // namespace TarnwickGame
