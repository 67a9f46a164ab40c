/*
 * Checks a catch that links two counters: what is left at a location and what the player's gear
 * holds. The fixture builds both in a scene, while the record under test is a plain value that
 * points at them without owning them.
 */
#include "core/CatchMultipleRemaining.h"

#include <gtest/gtest.h>

#include "engine/Error.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::CatchMultipleRemaining;
using TarnwickGame::MultipleRemaining;

struct CatchFixture {
    TestSupport::TestScene t;
    MultipleRemaining* eelsHere = nullptr;
    MultipleRemaining* eels = nullptr;
    CatchMultipleRemaining eel;

    explicit CatchFixture(int available) {
        eelsHere = t.Add<MultipleRemaining>("Location/Eels here");
        eelsHere->remainingCount = available;
        eels = t.Add<MultipleRemaining>("Gear/Eel");
        eel.availableInThisLocation = eelsHere;
        eel.catchingProduces = eels;
        t.Start();
    }
};

TEST(CatchMultipleRemaining, ACatchMovesOneFromTheLocationToTheGear) {
    CatchFixture f(2);
    EXPECT_TRUE(f.eel.GetIsAvailable());
    f.eel.Catch();
    EXPECT_EQ(f.eelsHere->GetRemainingCount(), 1);
    EXPECT_EQ(f.eels->GetRemainingCount(), 1);
    // Unlike a catch, this lowers the location without filling the gear: the location goes from 1
    // to 0 and the eels stay at 1.
    f.eel.ReduceAvailabilityByOne();
    EXPECT_FALSE(f.eel.GetIsAvailable());
    EXPECT_EQ(f.eels->GetRemainingCount(), 1);
}

TEST(CatchMultipleRemaining, AHalfConfiguredCatchTakesNothing) {
    CatchFixture f(2);
    f.eel.catchingProduces = nullptr;
    EXPECT_THROW(f.eel.Catch(), Engine::Error);
    // The count is still 2, so the missing target has to be noticed before the location is
    // reduced.
    EXPECT_EQ(f.eelsHere->GetRemainingCount(), 2);
    CatchMultipleRemaining empty;
    EXPECT_THROW((void)empty.GetIsAvailable(), Engine::Error);
}

TEST(CatchMultipleRemaining, IsAReflectedRecord) {
    const auto& type = Engine::ValueTypeOf<std::vector<CatchMultipleRemaining>>();
    ASSERT_EQ(type.element->kind, Engine::ValueKind::Record);
    ASSERT_NE(type.element->record->FindField("availableInThisLocation"), nullptr);
    ASSERT_NE(type.element->record->FindField("catchingProduces"), nullptr);
}

}  // namespace
