// The hourly passing-out check and the final collapse, played through the content's cut-scene
// panel in a scene file.
#include "outcomes/GameOverHandler.h"

#include <gtest/gtest.h>

#include "core/GameTimeTicks.h"
#include "engine/Error.h"
#include "outcomes/OutcomesSceneKit.h"
#include "support/EventRecorder.h"

namespace {

using TarnwickGame::GameOverHandler;
using TarnwickGame::GameTimeTicks;

constexpr const char* CONDITION = "Gear/Stats/Condition";
constexpr const char* BODY_HEAT = "Gear/Stats/Body Heat";
constexpr const char* HYDRATION = "Gear/Stats/Hydration";
constexpr const char* TALLY = "Gear/Stats/Days Without Calories";
constexpr const char* PASSED_OUT = "Gear/Stats/Passed Out";
constexpr const char* DAYS = "Gear/Stats/Days Survived";
constexpr const char* PANEL = "Overlays/CutScene/Panel";
constexpr const char* LINE = "Overlays/CutScene/Panel/Line";
constexpr const char* CONTINUE = "Overlays/CutScene/Panel/Continue";

// The deaths that can end the game. Deaths() sums them, so a total of 1 together with a count of 1
// for a named death rules out the others.
const char* const DEATHS[] = {"eventDeathByBodyHeat", "eventDeathByHydration",
                              "eventDeathByConditionZero"};

class GameOverScene : public ::testing::Test {
protected:
    // The events are hooked up here, before SetUp starts the scene, so raises during the start are
    // recorded too.
    GameOverScene() : recorder(s.ctx.Bus()) {
        for (const char* death : DEATHS) {
            recorder.Record(death);
        }
        recorder.Record("RecoveredFromPassingOut");
        recorder.Record("HourPassed");
    }

    void SetUp() override {
        s.Start();
        handler = s.Get<GameOverHandler>("Systems/GameOver");
        clock = s.Get<GameTimeTicks>("Systems/Clock");
        // An ASSERT in SetUp keeps the test body from running on a scene that already reported
        // errors.
        ASSERT_TRUE(s.errors.empty()) << s.errors.front();
    }

    // One game hour, as the clock spends it.
    void Hour() { clock->increaseMinutes(60); }
    int HoursPassed() const { return recorder.Count("HourPassed"); }
    int Deaths() const {
        int n = 0;
        for (const char* death : DEATHS) {
            n += recorder.Count(death);
        }
        return n;
    }
    // From now, real seconds pass until this many have gone since `from`.
    void RunUntil(double from, double seconds) {
        // Runs just the time still missing, so small overshoots do not add up over several marks.
        // After a stop at 3.9 a call for 4.1 plays about 0.2 seconds; the marks in a test must
        // therefore rise.
        s.runner.RunSeconds(from + seconds - s.runner.Now());
    }

    // Must stay above the recorder, whose constructor takes this scene's bus.
    OutcomesTest::PlayedScene s{"outcomes_game_over.jsonc"};
    TestSupport::EventRecorder recorder;
    GameOverHandler* handler = nullptr;
    GameTimeTicks* clock = nullptr;
};

// The grace is 3 after a safe hour. Three hours at zero hydration take it to 2, 1 and 0 with no
// collapse, and the fourth finds it spent and knocks the survivor out.
TEST_F(GameOverScene, DangerFromAnHourPassesOutThreeHoursLaterAndTheLostHourLeavesTheGraceAtTwo) {
    Hour();  // a safe hour
    EXPECT_EQ(handler->ignorePassingOutForHours, 3);
    s.SetCount(HYDRATION, 0);

    const int expectedGrace[] = {2, 1, 0};
    for (int grace : expectedGrace) {
        Hour();
        EXPECT_EQ(handler->ignorePassingOutForHours, grace);
        EXPECT_EQ(s.Count(PASSED_OUT), 0);
        EXPECT_FALSE(s.Shown(PANEL));
    }
    const int before = HoursPassed();
    Hour();  // h+3
    EXPECT_EQ(s.Count(PASSED_OUT), 1);
    EXPECT_TRUE(s.Shown(PANEL));
    // The check's own hour came nested inside this one and only lowered the grace.
    EXPECT_EQ(HoursPassed(), before + 2);
    // Passing out restores the grace to 3 and the lost hour takes one off again, which leaves 2.
    EXPECT_EQ(handler->ignorePassingOutForHours, 2);
    EXPECT_EQ(Deaths(), 0);
}

// The grace has fallen to 1 when one hour with hydration at 10 brings it back to the full 3, not
// up by one. Danger then needs three more hours before the fourth passes the survivor out.
TEST_F(GameOverScene, AnHourOutOfDangerResetsTheGrace) {
    Hour();
    s.SetCount(HYDRATION, 0);
    Hour();
    Hour();
    EXPECT_EQ(handler->ignorePassingOutForHours, 1);
    s.SetCount(HYDRATION, 10);
    Hour();
    EXPECT_EQ(handler->ignorePassingOutForHours, 3);
    s.SetCount(HYDRATION, 0);
    for (int i = 0; i < 3; ++i) {
        Hour();
    }
    EXPECT_EQ(s.Count(PASSED_OUT), 0);
    Hour();
    EXPECT_EQ(s.Count(PASSED_OUT), 1);
}

TEST_F(GameOverScene, APassingOutSceneTellsItsLinesOnTimeAndTheSurvivorStandsUp) {
    s.SetCount(CONDITION, 0);
    // Spending the grace by hand makes the very next hour the one that passes out; many tests
    // below use the same shortcut.
    handler->ignorePassingOutForHours = 0;
    Hour();
    ASSERT_EQ(s.Count(PASSED_OUT), 1);
    const double start = s.runner.Now();

    // Each mark is bracketed by a stop shortly before or after it. The first line appears at about
    // 4 seconds and is gone by 8.1, the second stands at 11.1, and the Continue button comes
    // between 11.1 and 12.1.
    RunUntil(start, 3.9);
    EXPECT_EQ(s.Label(LINE), "");
    RunUntil(start, 4.1);
    EXPECT_EQ(s.Label(LINE), "我身体不好。。。我要躺一会儿。。。");
    RunUntil(start, 8.1);
    EXPECT_EQ(s.Label(LINE), "");
    RunUntil(start, 11.1);
    EXPECT_EQ(s.Label(LINE), "嗯。。。我一定是昏过去了。。我要继续。。。");
    EXPECT_FALSE(s.Shown(CONTINUE));
    EXPECT_EQ(recorder.Count("RecoveredFromPassingOut"), 0);

    RunUntil(start, 12.1);
    EXPECT_TRUE(s.Shown(CONTINUE));
    EXPECT_EQ(s.Label("Overlays/CutScene/Panel/Continue/Label"), "站起来");
    // Recovery is announced when the button appears, not when it is pressed; the press below just
    // closes the panel.
    EXPECT_EQ(recorder.Count("RecoveredFromPassingOut"), 1);
    EXPECT_EQ(s.Count(CONDITION), 1);  // the condition rule's answer to standing up

    s.Press(CONTINUE);
    EXPECT_FALSE(s.Shown(PANEL));
    EXPECT_TRUE(s.errors.empty()) << s.errors.front();
}

// One row: the four counters that decide the cause, the two lines of the expected scene, and the
// starvation tally after it.
struct CauseCase {
    const char* name;
    int condition;
    int bodyheat;
    int hydration;
    int tally;
    const char* lineOne;
    const char* lineTwo;
    int tallyAfter;
};

class PassingOutCause : public GameOverScene, public ::testing::WithParamInterface<CauseCase> {};

// First match wins: starvation, thirst, condition, cold. A starving survivor who is also parched
// sees the starvation scene, and the tally drops by one.
TEST_P(PassingOutCause, PlaysTheSceneOfTheFirstMatchingCause) {
    const CauseCase& c = GetParam();
    s.SetCount(CONDITION, c.condition);
    s.SetCount(BODY_HEAT, c.bodyheat);
    s.SetCount(HYDRATION, c.hydration);
    s.SetCount(TALLY, c.tally);
    // The chance is the days survived times 5 plus 10, so 30 days give 160, above any roll from 0
    // to 99.
    s.SetCount(DAYS, 30);  // cold knocks the survivor out for sure
    handler->ignorePassingOutForHours = 0;
    const double start = s.runner.Now();
    Hour();
    ASSERT_EQ(s.Count(PASSED_OUT), 1);
    EXPECT_EQ(s.Count(TALLY), c.tallyAfter);
    RunUntil(start, 4.1);
    EXPECT_EQ(s.Label(LINE), c.lineOne);
    RunUntil(start, 11.1);
    EXPECT_EQ(s.Label(LINE), c.lineTwo);
}

// The rows overlap on purpose to pin the order: thirst wins over both zero condition and cold, and
// condition wins over cold. Only the starving row changes the tally, from 3 to 2.
INSTANTIATE_TEST_SUITE_P(
    Table, PassingOutCause,
    ::testing::Values(CauseCase{"StarvingAndParched", 500, 500, 0, 3,
                                "我饿死了。。。感觉头晕目眩。我想我躺了一会儿。。。",
                                "我一定是昏过去了。我太饿了。我得找点吃的。。。 ", 2},
                      CauseCase{"Parched", 500, 500, 0, 0, "我好渴。。。感觉头晕目眩。。。",
                                "嗯。。。我昏过去了。。我得找点喝的，否则我会死在这里。。。", 0},
                      CauseCase{"ParchedBeforeBrokenAndFrozen", 0, 0, 0, 0,
                                "我好渴。。。感觉头晕目眩。。。",
                                "嗯。。。我昏过去了。。我得找点喝的，否则我会死在这里。。。", 0},
                      CauseCase{"BrokenBeforeFrozen", 0, 0, 500, 0,
                                "我身体不好。。。我要躺一会儿。。。",
                                "嗯。。。我一定是昏过去了。。我要继续。。。", 0},
                      CauseCase{"Frozen", 500, 0, 500, 0, "我在发抖。。。我想我会躺一会儿。。。",
                                "我昏过去了。这里太冷了。。。我要保持温暖。。。 ", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// With body heat at 0 the director's dice decide each hour; a miss keeps the grace spent, so the
// dice are thrown again at the next hour. Replayed from the scene's seed: one draw per hour.
TEST_F(GameOverScene, ColdPassesOutOnlyWhenTheDirectorsRollHitsAndRollsAgainEachHour) {
    s.SetCount(BODY_HEAT, 0);
    handler->ignorePassingOutForHours = 0;
    // This generator has to start from the scene's seed and draw once per hour, as the handler
    // does. One extra draw anywhere in the scene would shift the sequence and break the
    // prediction.
    Engine::Random replay(7);
    // With one day survived the chance is 15, so rolls of 0 to 14 hit and 15 to 99 miss.
    const int chance = 1 * 5 + 10;  // one day survived
    int misses = 0;
    // The limit of 200 hours ends the loop if no roll hits; the count checked after it then fails
    // the test.
    for (int hour = 0; hour < 200 && s.Count(PASSED_OUT) == 0; ++hour) {
        const bool hit = replay.Range(0, 100) < chance;
        Hour();
        EXPECT_EQ(s.Count(PASSED_OUT), hit ? 1 : 0) << "hour " << hour;
        if (!hit) {
            EXPECT_EQ(handler->ignorePassingOutForHours, 0);
            ++misses;
        }
    }
    EXPECT_EQ(s.Count(PASSED_OUT), 1);
    EXPECT_GT(misses, 0);  // the seed gives at least one miss, so a repeated roll was seen
}

TEST_F(GameOverScene, ThePassingOutThatFillsTheCountIsTheFinalCollapse) {
    s.SetCount(HYDRATION, 0);
    handler->ignorePassingOutForHours = 0;
    Hour();
    EXPECT_EQ(s.Count(PASSED_OUT), 1);
    // Thirteen seconds play the scene past its Continue button at about 12, so the recovery has
    // been announced before the next collapse. The button itself is not pressed.
    s.runner.RunSeconds(13);
    // The lost hour left the grace at 2, so it is spent again by hand.
    handler->ignorePassingOutForHours = 0;
    Hour();
    EXPECT_EQ(s.Count(PASSED_OUT), 2);
    EXPECT_FALSE(handler->gameOver);
    s.runner.RunSeconds(13);
    EXPECT_EQ(recorder.Count("RecoveredFromPassingOut"), 2);

    handler->ignorePassingOutForHours = 0;
    const int hoursBefore = HoursPassed();
    Hour();
    EXPECT_EQ(s.Count(PASSED_OUT), 3);
    EXPECT_TRUE(handler->gameOver);
    // An ordinary passing out adds two hours to the record, its own and the lost one; the third
    // adds one. It also brings no further recovery, and the death is announced in its place.
    EXPECT_EQ(HoursPassed(), hoursBefore + 1);  // the final collapse costs no extra hour
    s.runner.RunSeconds(13);
    EXPECT_EQ(recorder.Count("RecoveredFromPassingOut"), 2);
    EXPECT_EQ(recorder.Count("eventDeathByHydration"), 1);
}

TEST_F(GameOverScene, FinalCollapseFrozenAndParchedDiesOfColdTenSecondsLater) {
    s.SetCount(BODY_HEAT, 0);
    s.SetCount(HYDRATION, 0);
    // Two earlier collapses are set directly, so the next one is the third and final.
    s.SetCount(PASSED_OUT, 2);
    s.SetCount(DAYS, 30);
    handler->ignorePassingOutForHours = 0;
    Hour();
    ASSERT_TRUE(handler->gameOver);
    const double start = s.runner.Now();
    EXPECT_TRUE(s.Shown(PANEL));
    // A lost game is no fault of the program: nothing of it is a warning.
    EXPECT_EQ(std::find(s.warnings.begin(), s.warnings.end(), "game over"), s.warnings.end());

    RunUntil(start, 4.1);
    // The final collapse has a line of its own, whatever the cause, and no second line.
    EXPECT_EQ(s.Label(LINE), "我需要躺一会儿。。。");
    RunUntil(start, 8.1);
    EXPECT_EQ(s.Label(LINE), "");
    RunUntil(start, 9.9);
    EXPECT_EQ(Deaths(), 0);
    RunUntil(start, 10.1);
    // The whole record is compared, so a lost hour, a recovery or a second kind of death would
    // fail here. With both counters at zero the cold decides the death, although thirst comes
    // before cold when choosing a passing-out scene.
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"HourPassed", "eventDeathByBodyHeat"}));
    EXPECT_TRUE(s.Shown(PANEL));
    RunUntil(start, 11.1);
    // The panel closes by itself within a second of the death, without offering a Continue button.
    EXPECT_FALSE(s.Shown(PANEL));
    EXPECT_FALSE(s.Shown(CONTINUE));
    // Five more seconds show that the death is not announced again.
    s.runner.RunSeconds(5);
    EXPECT_EQ(Deaths(), 1);
    EXPECT_TRUE(s.errors.empty()) << s.errors.front();
}

struct DeathCase {
    const char* name;
    int condition;
    int bodyheat;
    int hydration;
    int tally;
    const char* death;
};

class FinalCollapseDeath : public GameOverScene, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(FinalCollapseDeath, AnnouncesOnlyTheDeathOfTheCause) {
    const DeathCase& c = GetParam();
    s.SetCount(CONDITION, c.condition);
    s.SetCount(BODY_HEAT, c.bodyheat);
    s.SetCount(HYDRATION, c.hydration);
    s.SetCount(TALLY, c.tally);
    s.SetCount(PASSED_OUT, 2);
    // Needed for the frozen row, where a roll decides the collapse; at 30 days it cannot miss.
    s.SetCount(DAYS, 30);
    handler->ignorePassingOutForHours = 0;
    Hour();
    // Twelve seconds go past the announcement, which comes about ten seconds after the collapse.
    s.runner.RunSeconds(12);
    EXPECT_EQ(Deaths(), 1);
    EXPECT_EQ(recorder.Count(c.death), 1);
}

// Thirst wins over a zero condition. Starvation has no death event of its own: with a tally of 3
// and the other counters at 500, the condition death is announced.
INSTANTIATE_TEST_SUITE_P(
    Table, FinalCollapseDeath,
    ::testing::Values(DeathCase{"Frozen", 500, 0, 500, 0, "eventDeathByBodyHeat"},
                      DeathCase{"Parched", 500, 500, 0, 0, "eventDeathByHydration"},
                      DeathCase{"BrokenAndParched", 0, 500, 0, 0, "eventDeathByHydration"},
                      DeathCase{"Broken", 0, 500, 500, 0, "eventDeathByConditionZero"},
                      DeathCase{"Starving", 500, 500, 500, 3, "eventDeathByConditionZero"}),
    [](const auto& info) { return std::string(info.param.name); });

// Eight more hours pass in the same danger with the grace spent, which would otherwise collapse
// the survivor again. The count stays at 3, the grace at 0, and the scene already playing still
// ends in a single death.
TEST_F(GameOverScene, AfterTheFinalCollapseLaterHoursChangeNothing) {
    s.SetCount(CONDITION, 0);
    s.SetCount(PASSED_OUT, 2);
    handler->ignorePassingOutForHours = 0;
    Hour();
    ASSERT_TRUE(handler->gameOver);
    for (int i = 0; i < 8; ++i) {
        Hour();
    }
    EXPECT_EQ(s.Count(PASSED_OUT), 3);
    EXPECT_EQ(handler->ignorePassingOutForHours, 0);
    s.runner.RunSeconds(12);
    EXPECT_EQ(Deaths(), 1);
}

TEST_F(GameOverScene, AnyOtherEndingStopsTheChecks) {
    s.SetCount(CONDITION, 0);
    handler->ignorePassingOutForHours = 0;
    // The raise stands for an ending from elsewhere. It sets the same flag as the final collapse,
    // so the hour after it skips the check although the condition is 0 and the grace is spent.
    s.ctx.Bus().Raise("GameOver");
    EXPECT_TRUE(handler->gameOver);
    Hour();
    EXPECT_EQ(s.Count(PASSED_OUT), 0);
    EXPECT_FALSE(s.Shown(PANEL));
}

// Two condition counters that disagree let the danger test fire with no cause to name: the check
// fails and nothing after it runs, no scene, no grace, no lost hour.
TEST(GameOverHandler, NoCauseFailsTheCheckAndChangesNothingElse) {
    OutcomesTest::PlayedScene s{"outcomes_game_over.jsonc"};
    auto* handler = s.Get<GameOverHandler>("Systems/GameOver");
    // Swapped before the start, so the mismatch is reported there as the one expected error and
    // the scene still runs.
    handler->survivorCondition = s.Counter("Gear/Stats/Snakebite");  // at 0
    TestSupport::EventRecorder recorder(s.ctx.Bus());
    recorder.Record("HourPassed");
    s.Start();
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_NE(s.errors[0].find("survivorCondition and condition name different counters"),
              std::string::npos);

    handler->ignorePassingOutForHours = 0;
    try {
        // The check is called directly, not through the clock, so any HourPassed on the record
        // could come only from the check's own lost hour.
        handler->UpdatePassingOut();
        // Reached only if nothing was thrown. ADD_FAILURE marks the test as failed, and the checks
        // after the catch still run.
        ADD_FAILURE() << "the check went on without a cause";
    } catch (const Engine::Error& error) {
        EXPECT_STREQ(error.what(), "passing out reason is missing - this should not be happening");
    }
    EXPECT_FALSE(s.Shown(PANEL));
    EXPECT_EQ(handler->ignorePassingOutForHours, 0);
    EXPECT_EQ(recorder.Count("HourPassed"), 0);
}

}  // namespace
