// The component types of this subsystem that scene files may name.
#include "app/RegisterGame.h"
#include "survival/BodyHeatModifier.h"
#include "survival/ClothingHandler.h"
#include "survival/ConditionModifier.h"
#include "survival/DaysSurvivedModifier.h"
#include "survival/DecreaseOnNight.h"
#include "survival/DropOnDrinkingSpoiledWater.h"
#include "survival/DropOnFastTravel.h"
#include "survival/DropOnHeavyWork.h"
#include "survival/DropOnHourPassed.h"
#include "survival/DropOnMinutePassed.h"
#include "survival/EnergyModifier.h"
#include "survival/HealWhenResting.h"
#include "survival/HealWhenSleeping.h"
#include "survival/IncreaseOnArrivalToOldCampsite.h"
#include "survival/IncreaseOnEvent.h"
#include "survival/IncreaseOnHeavyWork.h"
#include "survival/IncreaseOnKill.h"
#include "survival/IncreaseOnNewDay.h"
#include "survival/IncreaseOnRain.h"
#include "survival/IncreaseOnRest.h"
#include "survival/IncreaseOnTravel.h"
#include "survival/IncreasePerHour.h"
#include "survival/ModifyOnDrinkingCleanWater.h"
#include "survival/ModifyStamina.h"
#include "survival/RandomDropOnHourPassed.h"
#include "survival/ReduceWhenBodyHeatIsZero.h"
#include "survival/RemoveOnEvent.h"
#include "survival/RemoveRemainingOnTravel.h"
#include "survival/RemoveRemainingOnTravelByValue.h"
#include "survival/RemoveRemainingWhenRainCatcherBreaks.h"
#include "survival/ResetOnTravel.h"
#include "survival/RestingAffectsBodyHeat.h"

namespace TarnwickGame {

void RegisterSurvival(Engine::TypeRegistry& registry) {
    // The counter modifier family.
    registry.Register<IncreaseOnArrivalToOldCampsite>("IncreaseOnArrivalToOldCampsite");
    registry.Register<IncreaseOnEvent>("IncreaseOnEvent");
    registry.Register<IncreaseOnHeavyWork>("IncreaseOnHeavyWork");
    registry.Register<IncreaseOnKill>("IncreaseOnKill");
    registry.Register<IncreaseOnNewDay>("IncreaseOnNewDay");
    registry.Register<IncreaseOnRain>("IncreaseOnRain");
    registry.Register<IncreaseOnRest>("IncreaseOnRest");
    registry.Register<IncreaseOnTravel>("IncreaseOnTravel");
    registry.Register<IncreasePerHour>("IncreasePerHour");
    registry.Register<DropOnDrinkingSpoiledWater>("DropOnDrinkingSpoiledWater");
    registry.Register<DropOnFastTravel>("DropOnFastTravel");
    registry.Register<DropOnHeavyWork>("DropOnHeavyWork");
    registry.Register<DropOnHourPassed>("DropOnHourPassed");
    registry.Register<DropOnMinutePassed>("DropOnMinutePassed");
    registry.Register<RandomDropOnHourPassed>("RandomDropOnHourPassed");
    registry.Register<RemoveOnEvent>("RemoveOnEvent");
    registry.Register<RemoveRemainingOnTravel>("RemoveRemainingOnTravel");
    registry.Register<RemoveRemainingOnTravelByValue>("RemoveRemainingOnTravelByValue");
    registry.Register<RemoveRemainingWhenRainCatcherBreaks>("RemoveRemainingWhenRainCatcherBreaks");
    registry.Register<ResetOnTravel>("ResetOnTravel");
    registry.Register<DecreaseOnNight>("DecreaseOnNight");
    registry.Register<ModifyOnDrinkingCleanWater>("ModifyOnDrinkingCleanWater");
    // The vital stats.
    registry.Register<DaysSurvivedModifier>("DaysSurvivedModifier");
    registry.Register<BodyHeatModifier>("BodyHeatModifier");
    registry.Register<ConditionModifier>("ConditionModifier");
    registry.Register<EnergyModifier>("EnergyModifier");
    registry.Register<ModifyStamina>("ModifyStamina");
    registry.Register<RestingAffectsBodyHeat>("RestingAffectsBodyHeat");
    registry.Register<HealWhenResting>("HealWhenResting");
    registry.Register<HealWhenSleeping>("HealWhenSleeping");
    registry.Register<ReduceWhenBodyHeatIsZero>("ReduceWhenBodyHeatIsZero");
    registry.Register<ClothingHandler>("ClothingHandler");
}

}  // namespace TarnwickGame
