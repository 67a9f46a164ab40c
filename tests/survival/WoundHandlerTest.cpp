/*
 * Raises the wounding events and reads back what they do to the condition, energy and injury
 * counters, the encounter panel and its text. WoundScene wires the handler to its counters and
 * starts the scene, so a test only raises an event and checks. Condition losses are random, which
 * is why the tests rely on a fixed seed or on ranges.
 */
#include "survival/WoundHandler.h"

#include <gtest/gtest.h>

#include "support/EventRecorder.h"
#include "survival/SurvivalTestKit.h"

namespace {

using namespace TarnwickGame;
using SurvivalTest::MakeCounter;

struct WoundScene {
    explicit WoundScene(int condition) {
        // The parameter hides the member of the same name, so the member needs this-> here and
        // again where the handler is wired.
        this->condition = MakeCounter(scene, "Condition", {.count = condition, .max = 1000});
        energy = MakeCounter(scene, "Energy", {.count = 400, .max = 1000});
        leg = MakeCounter(scene, "LegInjury", {.count = 0});
        ribs = MakeCounter(scene, "RibcageInjury", {.count = 0});
        venom = MakeCounter(scene, "Venom", {.count = 0});
        panel = scene.Object("Screens/Encounter");
        panel->SetActive(false);
        label = scene.Add<Engine::Text>("Screens/Encounter/Text");
        handler = scene.Add<WoundHandler>("Wounds");
        handler->encounterText = label;
        handler->encounterGO = panel;
        handler->energy = energy;
        handler->legInjury = leg;
        handler->ribcageInjury = ribs;
        handler->snakebiteWound = venom;
        handler->survivorCondition = this->condition;
        recorder.Record("UnlockAchievementSnakeBite");
        scene.Start();
    }
    // The scene must be declared before the recorder, since members are built in declaration order
    // and the recorder takes the scene's bus.
    TestSupport::TestScene scene{2024};
    TestSupport::EventRecorder recorder{scene.Bus()};
    MultipleRemaining *condition, *energy, *leg, *ribs, *venom;
    Engine::SceneObject* panel;
    Engine::Text* label;
    WoundHandler* handler;
};

TEST(WoundHandler, SnakeBiteAtLowConditionFloorsItAndStillUnlocks) {
    // A bite costs 25 to 74, so from 30 only a loss of 30 or more reaches zero; the result depends
    // on the fixed seed.
    WoundScene s(30);
    s.scene.Bus().Raise("GotWoundedBySnake");
    EXPECT_EQ(s.condition->GetRemainingCount(), 0);
    EXPECT_EQ(s.energy->GetRemainingCount(), 0);
    EXPECT_EQ(s.venom->GetRemainingCount(), 1);
    EXPECT_EQ(s.recorder.Count("UnlockAchievementSnakeBite"), 1);
    EXPECT_TRUE(s.panel->ActiveSelf());
    EXPECT_EQ(s.label->text, WoundHandler::SNAKE_BITE_MESSAGE);
}

// The losses stay inside their draws: 25 to 74 for a bite, 80 to 99 for a mauling.
TEST(WoundHandler, LossesStayWithinTheirDraws) {
    // The start is high enough never to run out: 200 bites cost at most 14800 and 200 maulings at
    // most 19800. Flooring at zero would make a loss look smaller than its draw.
    WoundScene s(100000);
    for (int bite = 0; bite < 200; ++bite) {
        const int before = s.condition->GetRemainingCount();
        s.scene.Bus().Raise("GotWoundedBySnake");
        const int loss = before - s.condition->GetRemainingCount();
        ASSERT_GE(loss, 25);
        ASSERT_LE(loss, 74);
    }
    for (const char* attack : {"GotWoundedByPredator", "GotWoundedByBear"}) {
        for (int mauling = 0; mauling < 100; ++mauling) {
            const int before = s.condition->GetRemainingCount();
            s.scene.Bus().Raise(attack);
            const int loss = before - s.condition->GetRemainingCount();
            ASSERT_GE(loss, 80) << attack;
            ASSERT_LE(loss, 99) << attack;
        }
    }
}

TEST(WoundHandler, MaulingHurtsRibsAndLegAndEmptiesEnergy) {
    WoundScene s(500);
    s.scene.Bus().Raise("GotWoundedByBear");
    EXPECT_EQ(s.energy->GetRemainingCount(), 0);
    EXPECT_EQ(s.ribs->GetRemainingCount(), 1);
    EXPECT_EQ(s.leg->GetRemainingCount(), 1);
    EXPECT_EQ(s.venom->GetRemainingCount(), 0);
    EXPECT_EQ(s.label->text, WoundHandler::MAULED_MESSAGE);
    EXPECT_EQ(s.recorder.Count("UnlockAchievementSnakeBite"), 0);
}

TEST(WoundHandler, BadHuntBruises) {
    WoundScene s(500);
    s.scene.Bus().Raise("GotHuntingWound");
    EXPECT_EQ(s.condition->GetRemainingCount(), 499);
    EXPECT_EQ(s.energy->GetRemainingCount(), 400);
    EXPECT_EQ(s.label->text, "Hunting didn't go so well... I got some bruises.");
    EXPECT_TRUE(s.panel->ActiveSelf());
}

}  // namespace
