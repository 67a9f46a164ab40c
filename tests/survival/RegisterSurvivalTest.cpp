/*
 * Checks what RegisterSurvival puts into a type registry: which names can be found and created,
 * and which field keys some of the types expose, in what order. Each test fills a fresh registry
 * of its own, so none leans on registrations made by another. FieldNames turns the registered
 * fields into plain strings that can be compared with a table row in one step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "survival/RegisterSurvival.h"

namespace {

// Keeps the order of type.fields, which makes the comparison sensitive to swapped keys as well as
// to missing or extra ones.
std::vector<std::string> FieldNames(const Engine::TypeInfoBase& type) {
    std::vector<std::string> names;
    for (const auto& field : type.fields) {
        names.push_back(field.name);
    }
    return names;
}

// Scene files name these types and keys; a type left out of the list or a key spelt another way
// would make the scene's settings vanish silently.
TEST(RegisterSurvival, EveryRuleCanBeNamedByAScene) {
    Engine::TypeRegistry registry;
    TarnwickGame::RegisterSurvival(registry);
    // The check runs one way: a name listed here but not registered fails, while a registered type
    // that is not listed goes unnoticed. A new rule therefore needs its name added by hand.
    const char* names[] = {"IncreaseOnArrivalToOldCampsite",
                           "IncreaseOnEvent",
                           "IncreaseOnHeavyWork",
                           "IncreaseOnKill",
                           "IncreaseOnNewDay",
                           "IncreaseOnRain",
                           "IncreaseOnRest",
                           "IncreaseOnTravel",
                           "IncreasePerHour",
                           "DropOnDrinkingSpoiledWater",
                           "DropOnFastTravel",
                           "DropOnHeavyWork",
                           "DropOnHourPassed",
                           "DropOnMinutePassed",
                           "RandomDropOnHourPassed",
                           "RemoveOnEvent",
                           "RemoveRemainingOnTravel",
                           "RemoveRemainingOnTravelByValue",
                           "RemoveRemainingWhenRainCatcherBreaks",
                           "ResetOnTravel",
                           "SetByChanceOnTravel",
                           "DecreaseOnNight",
                           "ModifyOnDrinkingCleanWater",
                           "DaysSurvivedModifier",
                           "BodyHeatModifier",
                           "ConditionModifier",
                           "EnergyModifier",
                           "ModifyStamina",
                           "RestingAffectsBodyHeat",
                           "HealWhenResting",
                           "HealWhenSleeping",
                           "ReduceWhenBodyHeatIsZero",
                           "ThawWhenWarm",
                           "ClothingHandler",
                           "WoundHandler",
                           "SnakeBiteModifier",
                           "PassingOutHandler",
                           "WoundGetsWorsePerHour",
                           "WoundInfection",
                           "ProduceOtherWound",
                           "ProduceWound",
                           "Parasites",
                           "WoundTreatment",
                           "UpdateWoundsUI",
                           "FillWounds",
                           "RainModifier",
                           "RandomizeNextRainyDay",
                           "MorningDewModifier",
                           "BreakOnRandomNight",
                           "TimeDestroys"};
    for (const char* name : names) {
        // An unknown name ends the test here, so Create is tried only for names that Find knows. A
        // failed Create is recorded and the loop goes on to the next name.
        ASSERT_NE(registry.Find(name), nullptr) << name;
        EXPECT_NE(registry.Create(name), nullptr) << name;
    }
}

// One table row: a registered type name and the complete list of its keys. A partial list fails,
// because the whole vectors are compared.
struct Keys {
    const char* type;
    std::vector<std::string> fields;
};

class SurvivalKeys : public ::testing::TestWithParam<Keys> {};

// The keys in declared order, own counters under the names their rules give them.
TEST_P(SurvivalKeys, FieldsInDeclaredOrder) {
    Engine::TypeRegistry registry;
    TarnwickGame::RegisterSurvival(registry);
    const auto* type = registry.Find(GetParam().type);
    // Ends the test before the null pointer would be dereferenced in the comparison.
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(FieldNames(*type), GetParam().fields);
}

// Only the types in these rows have their keys pinned, so adding, renaming or moving a field in
// one of them means changing its row. RainModifier, for example, passes with rain before
// clearDaysRemaining and fails with the two swapped. The last argument names each case after its
// type, which works because GoogleTest accepts letters and digits in such names and no type
// appears twice.
INSTANTIATE_TEST_SUITE_P(
    Table, SurvivalKeys,
    ::testing::Values(
        Keys{"ResetOnTravel",
             {"remaining", "difficulty", "modifyOnDifficultyLevelOne", "modifyOnDifficultyLevelTwo",
              "modifyOnDifficultyLevelThree", "setValueToMin", "setValueToMax"}},
        Keys{"DropOnMinutePassed",
             {"remaining", "reduceRemainingPerMinute", "reduceEveryOtherMinute", "tick"}},
        Keys{"ModifyStamina",
             {"restIncreasesAlways", "maxStaminaThatCanBeReachedByResting", "remaining", "calories",
              "ignoreHoursPassedTimes"}},
        Keys{"WoundInfection", {"oddsOfInfectionPerHour", "remainingWound", "produceInfection"}},
        Keys{"RainModifier", {"rain", "clearDaysRemaining"}},
        Keys{"TimeDestroys",
             {"initialHoursBeforeDestroyed", "hoursBeforeDestroyed", "producesItem",
              "multipleRemaining"}},
        Keys{"BodyHeatModifier",
             {"gameover", "gametime", "rain", "fire", "clothingHandler", "bodyheat", "shelterLevel",
              "debugRainDamage", "debugTemperatureDamage", "energy"}}),
    [](const auto& info) { return std::string(info.param.type); });

}  // namespace
