// The component types of this subsystem that scene files may name.
#include "actions/RegisterActions.h"
#include "actions/GenericActionHandler.h"
#include "actions/GenericActionProgressbar.h"
#include "actions/HoursToSpend.h"
#include "actions/NightRestingProgressbar.h"
#include "actions/Progressbar.h"
#include "actions/SleepThroughNight.h"

namespace TarnwickGame {

// Ties each name to a concrete component type, so the string must match what scene files write.
// GrowingProgressbar, the base of both timed bars, is left out because it is abstract and cannot
// be created on its own.
void RegisterActions(Engine::TypeRegistry& registry) {
    registry.Register<GenericActionHandler>("GenericActionHandler");
    registry.Register<GenericActionProgressbar>("GenericActionProgressbar");
    registry.Register<Progressbar>("Progressbar");
    registry.Register<NightRestingProgressbar>("NightRestingProgressbar");
    registry.Register<HoursToSpend>("HoursToSpend");
    registry.Register<SleepThroughNight>("SleepThroughNight");
}

}  // namespace TarnwickGame
