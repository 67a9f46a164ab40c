// The component types of this subsystem that scene files may name.
#include "survival/RegisterSurvival.h"
#include "survival/BlinkBodyHeatTitleText.h"
#include "survival/BlurredVisionHandler.h"
#include "survival/BodyHeatModifier.h"
#include "survival/BreakOnRandomNight.h"
#include "survival/ClothingHandler.h"
#include "survival/ConditionModifier.h"
#include "survival/DaysSurvivedModifier.h"
#include "survival/DaysWithoutFoodHandler.h"
#include "survival/DecreaseOnNight.h"
#include "survival/DropOnDrinkingSpoiledWater.h"
#include "survival/DropOnFastTravel.h"
#include "survival/DropOnHeavyWork.h"
#include "survival/DropOnHourPassed.h"
#include "survival/DropOnMinutePassed.h"
#include "survival/EnergyModifier.h"
#include "survival/FillWounds.h"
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
#include "survival/MorningDewModifier.h"
#include "survival/Parasites.h"
#include "survival/PassingOutHandler.h"
#include "survival/PerishedByConditionDropsZero.h"
#include "survival/PerishedByDehydration.h"
#include "survival/PerishedByFatalWound.h"
#include "survival/PerishedByHypothermia.h"
#include "survival/PerishedBySnakebite.h"
#include "survival/ProduceOtherWound.h"
#include "survival/ProduceWound.h"
#include "survival/RainModifier.h"
#include "survival/RandomDropOnHourPassed.h"
#include "survival/RandomizeNextRainyDay.h"
#include "survival/ReduceWhenBodyHeatIsZero.h"
#include "survival/RemoveOnEvent.h"
#include "survival/RemoveRemainingOnTravel.h"
#include "survival/RemoveRemainingOnTravelByValue.h"
#include "survival/RemoveRemainingWhenRainCatcherBreaks.h"
#include "survival/ResetOnTravel.h"
#include "survival/RestingAffectsBodyHeat.h"
#include "survival/SetByChanceOnTravel.h"
#include "survival/SnakeBiteModifier.h"
#include "survival/ThawWhenWarm.h"
#include "survival/TimeDestroys.h"
#include "survival/ToggleBlurSetting.h"
#include "survival/UpdateWoundsUI.h"
#include "survival/WoundGetsWorsePerHour.h"
#include "survival/WoundHandler.h"
#include "survival/WoundInfection.h"
#include "survival/WoundTreatment.h"

namespace TarnwickGame {

// Ties each C++ type to the text name that scene files use for it. The name is a plain string,
// separate from the class identifier: a class can be renamed without touching scenes as long as
// its string stays, while a changed string no longer matches the scenes that use it.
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
    // Its loss is drawn between two bounds, and with the default minimum of 0 an hour may pass
    // without any loss.
    registry.Register<RandomDropOnHourPassed>("RandomDropOnHourPassed");
    // The event it answers comes from a field, so this one type can serve many events, unlike
    // RemoveRemainingOnTravel, which is bound to a fixed one.
    registry.Register<RemoveOnEvent>("RemoveOnEvent");
    // Acts at departure, on StartedWalking, and skips an empty counter, so it makes no product
    // when there was no stock.
    registry.Register<RemoveRemainingOnTravel>("RemoveRemainingOnTravel");
    // Acts on TraveledToNextLocation, not on StartedWalking as its near namesake above does, so
    // the two do not answer the same moment of a journey.
    registry.Register<RemoveRemainingOnTravelByValue>("RemoveRemainingOnTravelByValue");
    registry.Register<RemoveRemainingWhenRainCatcherBreaks>("RemoveRemainingWhenRainCatcherBreaks");
    // Overwrites its counter on StartedWalking. If RemoveRemainingOnTravel or SetByChanceOnTravel
    // works on the same counter, the final count depends on which listener runs last.
    registry.Register<ResetOnTravel>("ResetOnTravel");
    // Writes 0 when its roll fails, so a departure also clears whatever count was left from the
    // place before.
    registry.Register<SetByChanceOnTravel>("SetByChanceOnTravel");
    registry.Register<DecreaseOnNight>("DecreaseOnNight");
    registry.Register<ModifyOnDrinkingCleanWater>("ModifyOnDrinkingCleanWater");
    // The vital stats.
    registry.Register<DaysSurvivedModifier>("DaysSurvivedModifier");
    registry.Register<BodyHeatModifier>("BodyHeatModifier");
    registry.Register<ConditionModifier>("ConditionModifier");
    registry.Register<EnergyModifier>("EnergyModifier");
    registry.Register<ModifyStamina>("ModifyStamina");
    // Answers StartedResting only, whereas SnakeBiteModifier answers StartedRestingBriefly as
    // well; a brief rest therefore costs no heat through this type.
    registry.Register<RestingAffectsBodyHeat>("RestingAffectsBodyHeat");
    registry.Register<HealWhenResting>("HealWhenResting");
    registry.Register<HealWhenSleeping>("HealWhenSleeping");
    // Runs on real seconds in Update, while ThawWhenWarm runs on game minutes from an event. One
    // needs body heat at 0 or less and the other above 0, so when both watch the same heat counter
    // they never work against each other at the same moment.
    registry.Register<ReduceWhenBodyHeatIsZero>("ReduceWhenBodyHeatIsZero");
    registry.Register<ThawWhenWarm>("ThawWhenWarm");
    registry.Register<ClothingHandler>("ClothingHandler");
    // Wounds, venom, parasites and passing out.
    registry.Register<WoundHandler>("WoundHandler");
    // Venom rises in the hourly handler, but death is raised from Update, so a count that reaches
    // the deadly level by any other route is caught as well.
    registry.Register<SnakeBiteModifier>("SnakeBiteModifier");
    registry.Register<PassingOutHandler>("PassingOutHandler");
    registry.Register<WoundGetsWorsePerHour>("WoundGetsWorsePerHour");
    registry.Register<WoundInfection>("WoundInfection");
    registry.Register<ProduceOtherWound>("ProduceOtherWound");
    // Data and a draw, with no listeners: placing it on an object changes nothing until something
    // calls its getters.
    registry.Register<ProduceWound>("ProduceWound");
    registry.Register<Parasites>("Parasites");
    registry.Register<WoundTreatment>("WoundTreatment");
    registry.Register<UpdateWoundsUI>("UpdateWoundsUI");
    registry.Register<FillWounds>("FillWounds");
    // Causes of death.
    registry.Register<DaysWithoutFoodHandler>("DaysWithoutFoodHandler");
    registry.Register<PerishedByConditionDropsZero>("PerishedByConditionDropsZero");
    registry.Register<PerishedByDehydration>("PerishedByDehydration");
    registry.Register<PerishedByFatalWound>("PerishedByFatalWound");
    registry.Register<PerishedByHypothermia>("PerishedByHypothermia");
    registry.Register<PerishedBySnakebite>("PerishedBySnakebite");

    // Weather and wear.
    registry.Register<RainModifier>("RainModifier");
    // Adds its clear days when a rain stops, whereas RainModifier sets a fresh number at its own
    // checks. Bound to the same counter, the two would both write it, and a later set would
    // discard what was added here.
    registry.Register<RandomizeNextRainyDay>("RandomizeNextRainyDay");
    registry.Register<MorningDewModifier>("MorningDewModifier");
    registry.Register<BreakOnRandomNight>("BreakOnRandomNight");
    // Binds the inherited counter as `multipleRemaining`, so scene data for this type has to use
    // that field name.
    registry.Register<TimeDestroys>("TimeDestroys");
    registry.Register<BlurredVisionHandler>("BlurredVisionHandler");
    registry.Register<BlinkBodyHeatTitleText>("BlinkBodyHeatTitleText");
    // A settings switch, not a counter modifier: its value lives in the stored preferences and not
    // in the scene.
    registry.Register<ToggleBlurSetting>("ToggleBlurSetting");
}

}  // namespace TarnwickGame
