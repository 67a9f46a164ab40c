/*
 * Checks the random gear draw: each call returns a counter from the group and adds one to it,
 * while an empty group gives null and a single warning.
 */
#include "gamestate/AddOneRandomStartingGear.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MultipleRemaining.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::AddOneRandomStartingGear;
using TarnwickGame::MultipleRemaining;

TEST(AddOneRandomStartingGear, EachDrawAddsOneToAnyMemberOfTheGroupFirstAndLastIncluded) {
    TestSupport::TestScene scene;
    std::vector<MultipleRemaining*> group;
    for (const char* name : {"Knife", "Axe", "Saw"}) {
        auto* counter = scene.Add<MultipleRemaining>(std::string("Gear/") + name);
        // Above the 900 draws made below, so no counter could reach its maximum even if every draw
        // fell on it.
        counter->remainingMax = 1000;
        group.push_back(counter);
    }
    auto* random = scene.Add<AddOneRandomStartingGear>("Systems/RandomTool");
    random->randomStartingGear = group;
    scene.Start();
    for (int i = 0; i < 900; ++i) {
        MultipleRemaining* given = random->GetOneRandom();
        ASSERT_NE(given, nullptr);
    }
    int total = 0;
    for (auto* counter : group) {
        // An even draw gives each of the three about 300. The bound of 200 leaves wide room for
        // chance, yet a member that is never drawn fails with 0.
        EXPECT_GT(counter->GetRemainingCount(), 200) << counter->Object().Name();
        total += counter->GetRemainingCount();
    }
    EXPECT_EQ(total, 900);
}

TEST(AddOneRandomStartingGear, EmptyGroupGivesNothingAndWarns) {
    TestSupport::TestScene scene;
    auto* random = scene.Add<AddOneRandomStartingGear>("Systems/RandomTool");
    scene.Start();
    EXPECT_EQ(random->GetOneRandom(), nullptr);
    EXPECT_EQ(scene.Warnings(), std::vector<std::string>{"random starting gear is empty"});
}

}  // namespace
