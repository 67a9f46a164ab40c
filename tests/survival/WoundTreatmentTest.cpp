/*
 * Checks that a treatment card shows its untreated marker while the wound counter holds something,
 * hides it once the wound is gone, and reports a missing wound at start.
 */
#include "survival/WoundTreatment.h"

#include <gtest/gtest.h>

#include "survival/SurvivalTestKit.h"

namespace {

using SurvivalTest::MakeCounter;

TEST(WoundTreatment, MarksTheWoundUntreatedWhileItLasts) {
    TestSupport::TestScene scene;
    auto* wound = MakeCounter(scene, "LegInjury", {.count = 2});
    auto* card = scene.Add<TarnwickGame::WoundTreatment>("Cards/Leg");
    auto* marker = scene.Object("Cards/Leg/Untreated");
    marker->SetActive(false);
    card->woundRemaining = wound;
    card->untreatedGO = marker;
    scene.Start();
    EXPECT_TRUE(marker->ActiveSelf());

    wound->ReduceRemainingCountToZero();
    // The marker is read after a frame has run, so the card has had its chance to notice the
    // emptied counter.
    scene.RunFrames(1);
    EXPECT_FALSE(card->HasWound());
    EXPECT_FALSE(marker->ActiveSelf());
}

TEST(WoundTreatment, MissingWoundIsReportedWithItsOwnText) {
    TestSupport::TestScene scene;
    auto* card = scene.Add<TarnwickGame::WoundTreatment>("Cards/Leg");
    card->untreatedGO = scene.Object("Cards/Leg/Untreated");
    scene.Start();
    // The text ends in the card object's own name, the last part of its path.
    EXPECT_EQ(scene.Errors(), (std::vector<std::string>{"woundremaining is null: Leg"}));
    EXPECT_FALSE(card->HasWound());
}

}  // namespace
