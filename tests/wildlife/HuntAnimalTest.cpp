/*
 * Puts a HuntAnimal in a small scene and checks what it draws at random, what may be done to it,
 * which words describe it, and what killing or harvesting it yields. A test builds a fresh Deer,
 * then either calls GenerateBehavior or writes condition and distanceToPlayer directly before
 * asking the query methods. Condition is a falling scale: 1 is healthy, 0 and -1 are hurt but
 * alive, -2 and -3 are dead, and most answers follow from it. Chances are checked by counting over
 * many draws against a tolerance.
 */
#include "wildlife/HuntAnimal.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "inventory/CanBeDisassembled.h"
#include "support/EventRecorder.h"
#include "support/TestScene.h"
#include "wildlife/TrackAnimal.h"

namespace {

using TarnwickGame::CanBeDisassembled;
using TarnwickGame::HuntAnimal;
using TarnwickGame::MultipleRemaining;
using TarnwickGame::TrackAnimal;

// A deer with its track picture, a carcass that cuts into two meat and a hide, and rotten meat.
struct Deer {
    explicit Deer(std::uint32_t seed = 99) : scene(seed), events(scene.Bus()) {
        meat = scene.Add<MultipleRemaining>("Gear/Meat");
        meat->itemName = "生肉";
        hide = scene.Add<MultipleRemaining>("Gear/Hide");
        hide->itemName = "兽皮";
        rotten = scene.Add<MultipleRemaining>("Gear/Rotten");
        rotten->itemName = "腐肉";
        carcass = scene.Add<MultipleRemaining>("Gear/Carcass");
        carcass->itemName = "鹿的尸体";
        // Added under the same path as the carcass counter, because Kill starts from
        // produceAfterKill and needs the cutting rule to be found there.
        auto* cut = scene.Add<CanBeDisassembled>("Gear/Carcass");
        // An item listed twice is produced twice, so one carcass gives two meat and one hide.
        cut->produces = {meat, meat, hide};
        cut->showItemAfterDisassemble = meat;
        // The counter, the track and the animal share one path. The animal is never handed the
        // other two, yet its name comes from this counter and UpdateTrack acts on that track.
        counter = scene.Add<MultipleRemaining>("Animals/Deer");
        counter->itemName = "deer";
        track = scene.Add<TrackAnimal>("Animals/Deer");
        track->animalTrackGO = scene.Object("Board/Deer");
        animal = scene.Add<HuntAnimal>("Animals/Deer");
        animal->animalSizeClass = 2;
        animal->animalAttackDamage = 10;
        animal->produceAfterKill = carcass;
        animal->produceWhenHarvestingRottenAnimal = rotten;
        events.Record("HarvestedAnimal");
        // Starting comes last, once the references between the components are filled in.
        scene.Start();
    }

    // The scene must stay declared before the recorder: members are built in declaration order,
    // and the recorder takes the scene's bus in its constructor.
    TestSupport::TestScene scene;
    TestSupport::EventRecorder events;
    MultipleRemaining *meat, *hide, *rotten, *carcass, *counter;
    TrackAnimal* track;
    HuntAnimal* animal;
};

TEST(HuntAnimal, TheAnimalMetIsHealthyFourTimesInFiveAndEachOtherConditionOnceInTwenty) {
    Deer deer;
    std::map<int, int> conditions;
    std::map<int, int> distances;
    // With 20000 draws the standard deviation is about 0.003 for the healthy share and 0.0015 for
    // a one-in-twenty share, so the margins of 0.015 and 0.008 leave roughly five deviations for
    // chance.
    constexpr int DRAWS = 20000;
    for (int i = 0; i < DRAWS; ++i) {
        deer.animal->GenerateBehavior();
        ++conditions[deer.animal->condition];
        ++distances[deer.animal->distanceToPlayer];
        // The two dead conditions are -2 and -3. The equalities below work both ways: a dead
        // animal must be still and at rest, and a living one must be moving with some other
        // motive.
        const bool dead = deer.animal->condition <= HuntAnimal::CONDITION_DIED_TODAY;
        ASSERT_EQ(deer.animal->isMoving, !dead);
        ASSERT_EQ(deer.animal->motive == HuntAnimal::MOTIVE_REST_IN_PEACE, dead);
        ASSERT_GE(deer.animal->age, HuntAnimal::AGE_YOUNG);
        ASSERT_LE(deer.animal->age, HuntAnimal::AGE_OLD);
    }
    EXPECT_NEAR(conditions[1] / double(DRAWS), 0.80, 0.015);
    // Four conditions at 0.05 and the healthy one at 0.80 add up to 1, so no share is left for a
    // sixth condition.
    for (int condition : {0, -1, -2, -3}) {
        EXPECT_NEAR(conditions[condition] / double(DRAWS), 0.05, 0.008) << condition;
    }
    for (int distance : {0, 1, 2}) {
        EXPECT_NEAR(distances[distance] / double(DRAWS), 1.0 / 3, 0.015) << distance;
    }
}

TEST(HuntAnimal, ABabyKindIsAlwaysABabyWithNoAgeWord) {
    Deer deer;
    // Being a baby overrides the drawn age, which is otherwise between young and old; 200 repeats
    // would expose a draw that slipped through.
    deer.animal->isBaby = true;
    for (int i = 0; i < 200; ++i) {
        deer.animal->GenerateBehavior();
        ASSERT_EQ(deer.animal->age, HuntAnimal::AGE_BABY);
        ASSERT_EQ(deer.animal->GetAgeString(), "");
    }
}

TEST(HuntAnimal, OnlyAHealthyAnimalCanDodge) {
    Deer deer;
    for (int condition : {1, 0, -1, -2, -3}) {
        deer.animal->condition = condition;
        const bool healthy = condition == 1;
        // The 10 and 20 belong to the deer as the fixture sets it up; in the four other conditions
        // both odds become ALWAYS_HIT.
        EXPECT_EQ(deer.animal->GetOddsToHitAtCloseDistance(),
                  healthy ? 10 : HuntAnimal::ALWAYS_HIT);
        EXPECT_EQ(deer.animal->GetOddsToHitAtRangedDistance(),
                  healthy ? 20 : HuntAnimal::ALWAYS_HIT);
    }
}

TEST(HuntAnimal, WhatCanBeDoneFollowsConditionAndDistance) {
    struct Case {
        int condition, distance;
        bool strike, ranged, closer, harvest;
    };
    Deer deer;
    // Striking needs a living animal at distance 0, while a ranged attack also reaches distance 1.
    // Getting closer is offered at 1 and 2, dead or alive. Harvesting needs a dead animal but not
    // distance 0: the last row, long dead at distance 1, can be both harvested and approached.
    for (Case c : {Case{1, 0, true, true, false, false}, Case{1, 1, false, true, true, false},
                   Case{1, 2, false, false, true, false}, Case{-1, 0, true, true, false, false},
                   Case{-2, 0, false, false, false, true}, Case{-3, 1, false, false, true, true}}) {
        deer.animal->condition = c.condition;
        deer.animal->distanceToPlayer = c.distance;
        const std::string where =
            "condition " + std::to_string(c.condition) + " distance " + std::to_string(c.distance);
        EXPECT_EQ(deer.animal->CanBeStrikeAttacked(), c.strike) << where;
        EXPECT_EQ(deer.animal->CanBeRangedAttacked(), c.ranged) << where;
        EXPECT_EQ(deer.animal->CanBeGetCloser(), c.closer) << where;
        EXPECT_EQ(deer.animal->CanBeHarvested(), c.harvest) << where;
    }
}

TEST(HuntAnimal, ConditionWordsDependOnDistanceOnlyForTheDyingAndTheDead) {
    Deer deer;
    for (int condition : {1, 0, -1, -2, -3}) {
        deer.animal->condition = condition;
        deer.animal->distanceToPlayer = 0;
        const std::string close = deer.animal->GetConditionString();
        deer.animal->distanceToPlayer = 2;
        const std::string far = deer.animal->GetConditionString();
        EXPECT_FALSE(close.empty());
        // For 1 and 0 the near and far words must match; for -1, -2 and -3 they must differ, so
        // the distance has to be set before the words are asked for.
        EXPECT_EQ(close == far, condition >= 0) << condition;
    }
    // A value outside the scale gives an empty string instead of an error.
    deer.animal->condition = 7;
    EXPECT_EQ(deer.animal->GetConditionString(), "");
}

TEST(HuntAnimal, ABloodTraceShowsOnlyForAWoundedOrFreshlyDeadAnimalWithinReach) {
    Deer deer;
    struct Case {
        int condition, distance;
        bool possible;
    };
    // The first three rows rule a trace out: healthy, long dead, and wounded but at distance 2.
    // The last three allow one, at distance 0 or 1.
    for (Case c : {Case{1, 0, false}, Case{-3, 0, false}, Case{0, 2, false}, Case{0, 0, true},
                   Case{-1, 1, true}, Case{-2, 0, true}}) {
        deer.animal->condition = c.condition;
        deer.animal->distanceToPlayer = c.distance;
        int traces = 0;
        for (int i = 0; i < 2000; ++i) {
            traces += deer.animal->GetHasBloodTrace() ? 1 : 0;
        }
        if (c.possible) {
            // Drawn 0..99 and kept at 80 or less: 81 in 100.
            EXPECT_NEAR(traces / 2000.0, 0.81, 0.03) << c.condition << "/" << c.distance;
        } else {
            // Where a trace is ruled out the count must be exactly zero, since a single one in
            // 2000 tries would already break the rule.
            EXPECT_EQ(traces, 0) << c.condition << "/" << c.distance;
        }
    }
}

TEST(HuntAnimal, AKillCutsTheCarcassIntoItsProductsAndAHarvestBringsTheCarcassOrRottenMeat) {
    Deer deer;
    // Killing leaves no whole carcass behind, because it is cut up at once. Harvesting, further
    // down, adds the carcass uncut.
    deer.animal->Kill();
    EXPECT_EQ(deer.meat->GetRemainingCount(), 2);
    EXPECT_EQ(deer.hide->GetRemainingCount(), 1);
    EXPECT_EQ(deer.carcass->GetRemainingCount(), 0);

    deer.animal->condition = HuntAnimal::CONDITION_DIED_TODAY;
    deer.animal->Harvest();
    EXPECT_EQ(deer.carcass->GetRemainingCount(), 1);
    deer.animal->condition = HuntAnimal::CONDITION_DEAD_LONG_TIME_AGO_MAGGOTS_EATING;
    deer.animal->Harvest();
    EXPECT_EQ(deer.rotten->GetRemainingCount(), 1);
    // Two harvests make two events; the kill at the start adds none to the count.
    EXPECT_EQ(deer.events.Count("HarvestedAnimal"), 2);
}

TEST(HuntAnimal, AKillWithoutACarcassThatCanBeCutUpIsAFault) {
    Deer deer;
    // Meat has a counter but no CanBeDisassembled on its object, so Kill has nothing to cut it up
    // with and throws.
    deer.animal->produceAfterKill = deer.meat;
    EXPECT_THROW(deer.animal->Kill(), Engine::Error);
}

TEST(HuntAnimal, ItsNameIsTheCounterItemNameInCapitalsAndItsTrackFollowsTheKind) {
    Deer deer;
    EXPECT_EQ(deer.animal->GetAnimalName(), "DEER");
    EXPECT_EQ(deer.animal->GetAnimalEscapesText(), "DEER 消失");
    deer.animal->UpdateTrack();
    EXPECT_TRUE(deer.track->animalTrackGO->ActiveInHierarchy());
    deer.animal->HideTrack();
    EXPECT_FALSE(deer.track->animalTrackGO->ActiveInHierarchy());
    // The picture was hidden just before, so this checks that UpdateTrack does not bring it back
    // for a kind that leaves no tracks.
    deer.track->leavesTracks = false;
    deer.animal->UpdateTrack();
    EXPECT_FALSE(deer.track->animalTrackGO->ActiveInHierarchy());
}

}  // namespace
