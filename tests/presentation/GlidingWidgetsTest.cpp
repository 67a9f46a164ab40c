// Widgets whose shown value moves toward a counter over frames or real time, and the play-time
// counter that real time feeds.
#include <gtest/gtest.h>

#include "core/GameDifficulty.h"
#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamestate/GameStateHandler.h"
#include "presentation/CheckIfPlayingSurvivorDifficulty.h"
#include "presentation/DisplayMultipleRemainingPercentage.h"
#include "presentation/DisplayRemainingMax.h"
#include "presentation/UpdateDial.h"
#include "presentation/UpdatePlaytime.h"
#include "support/EventRecorder.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;
using TestSupport::TestScene;

// One row for the StepToward functions: the value shown now, the counter it moves toward, and the
// value expected after a single step.
struct Step {
    int from, count, to;
};

TEST(DisplayMultipleRemainingPercentage, StepsOfAHundredTenAndOne) {
    // A wide gap moves by 100 + 10 + 1, so 0 toward 1000 gives 111 and 500 toward 0 gives 389. A
    // gap of 50 moves by 10 + 1 and a gap of 15 by 1. From 0 toward 101 the result is 101 and not
    // 111, so the step does not pass its target. Equal values stay put.
    for (const auto& c : {Step{0, 1000, 111}, Step{0, 50, 11}, Step{0, 15, 1}, Step{40, 0, 29},
                          Step{500, 0, 389}, Step{10, 0, 9}, Step{7, 7, 7}, Step{0, 101, 101}}) {
        EXPECT_EQ(DisplayMultipleRemainingPercentage::StepToward(c.from, c.count), c.to)
            << c.from << " toward " << c.count;
    }
}

TEST(DisplayMultipleRemainingPercentage, PercentIsRoundedUpInWholeNumbers) {
    struct Case {
        int count, max;
        bool percent;
        const char* text;
    };
    // One of three is 33.3 percent and shows as 34, while 29 of 100 stays exactly 29 and zero
    // stays zero. The last row turns percent off and shows the plain count.
    for (const auto& c : {Case{29, 100, true, "29 %"}, Case{1, 3, true, "34 %"},
                          Case{0, 100, true, "0 %"}, Case{57, 100, false, "57 kg"}}) {
        TestScene t;
        auto* counter = t.Add<MultipleRemaining>("Stats/Weight");
        counter->remainingMax = c.max;
        counter->remainingCount = c.count;
        auto* w = t.Add<DisplayMultipleRemainingPercentage>("Stats/Weight");
        w->display = t.Add<Engine::Text>("Hud/Weight");
        w->showAsPercent = c.percent;
        // The unit is set in every case, so the percent rows also prove that it is left out when a
        // percentage is shown.
        w->postText = " kg";
        t.Start();
        // The text is compared once the glide has ended, so the widget gets frames enough to reach
        // its final value.
        t.RunFrames(40);
        EXPECT_EQ(w->display->GetText(), c.text) << c.count << "/" << c.max;
    }
}

TEST(UpdateDial, StepsGrowWithTheDistance) {
    // The same 100, 10 and 1 parts as above, but they need wider gaps: a distance of 500 moves by
    // 11 here and by 111 in DisplayMultipleRemainingPercentage. A distance of 50 moves by just 1.
    for (const auto& c : {Step{0, 5000, 111}, Step{0, 500, 11}, Step{0, 50, 1}, Step{5000, 0, 4889},
                          Step{500, 0, 489}, Step{50, 0, 49}, Step{3, 3, 3}}) {
        EXPECT_EQ(UpdateDial::StepToward(c.from, c.count), c.to) << c.from << " toward " << c.count;
    }
}

TEST(UpdateDial, StepsAHundredTimesASecondOfRealTime) {
    TestScene t;
    auto* counter = t.Add<MultipleRemaining>("Stats/Energy");
    counter->remainingMax = 1000;
    counter->remainingCount = 50;
    auto* dial = t.Add<UpdateDial>("Hud/Energy");
    dial->remaining = counter;
    dial->statValue = t.Add<Engine::Text>("Hud/Energy/Value");
    dial->statImage = t.Add<Engine::Image>("Hud/Energy/Dial");
    t.Start();
    t.RunSeconds(0.3);  // 30 steps of one
    // One step either way is allowed, since the last hundredth of a second may fall on either side
    // of a frame's edge.
    EXPECT_GE(dial->Value(), 29);
    EXPECT_LE(dial->Value(), 31);
    // About 30 of 1000 is 3 percent, which still takes the low colour.
    EXPECT_EQ(dial->statImage->color, dial->lowValueColor);
    // The 20 steps left need about 0.2 seconds, so after a full second the value must have stopped
    // at 50 without running past it.
    t.RunSeconds(1);
    EXPECT_EQ(dial->Value(), 50);
    // The label shows the share of the maximum in percent, 50 of 1000 being 5, and not the raw
    // value.
    EXPECT_EQ(dial->statValue->GetText(), "5");
    counter->remainingCount = 200;
    // Even at one unit a step, the 150 units from 50 to 200 take 1.5 seconds, so two seconds are
    // enough.
    t.RunSeconds(2);
    EXPECT_EQ(dial->statValue->GetText(), "20");
    EXPECT_EQ(dial->statImage->color, dial->defaultColor) << "a fifth is no longer low";
}

TEST(DisplayRemainingMax, FollowsTheMaximumWithoutAFloor) {
    TestScene t;
    auto* counter = t.Add<MultipleRemaining>("Stats/Health");
    // A maximum of zero is the edge case: the widget must start at 0 in its low colour.
    counter->remainingMax = 0;
    auto* w = t.Add<DisplayRemainingMax>("Stats/Health");
    w->statValueText = t.Add<Engine::Text>("Hud/Health");
    w->statBarImage = t.Add<Engine::Image>("Hud/Health/Bar");
    t.Start();
    EXPECT_EQ(w->DisplayValue(), 0);
    EXPECT_EQ(w->statBarImage->color, w->lowValueBarColor);
    counter->remainingMax = 300;
    t.RunFrames(1);
    // A single frame moves the shown value from 0 to 51, part of the way to 300, so the change is
    // a glide and not a jump.
    EXPECT_EQ(w->DisplayValue(), 51);
    t.RunFrames(200);
    EXPECT_EQ(w->DisplayValue(), 300);
    EXPECT_EQ(w->statValueText->GetText(), "100 %");
    EXPECT_EQ(w->statBarImage->color, w->defaultBarColor);
}

// The controller and the clock sit under an inactive object: the widget reads only their state.
struct PlayClock {
    TestScene t;
    MultipleRemaining* seconds = nullptr;
    GameStateHandler* state = nullptr;
    GameTimeTicks* clock = nullptr;

    PlayClock() {
        seconds = t.Add<MultipleRemaining>("Stats/PlaySeconds");
        seconds->remainingMax = 1000000;
        auto* w = t.Add<UpdatePlaytime>("Stats/PlaySeconds");
        // Switched off before the two components are added below it, so neither gets the chance to
        // run and change the fields set here.
        t.Object("Off")->SetActive(false);
        state = t.Add<GameStateHandler>("Off/Game");
        clock = t.Add<GameTimeTicks>("Off/Clock");
        // Playing and not paused is the state in which time counts. The tests then change one of
        // the two at a time.
        state->playState = GameStateHandler::GAMESTATE_PLAYING;
        clock->paused = false;
        w->gamestate = state;
        w->gametime = clock;
    }
};

TEST(UpdatePlaytime, CountsRealSecondsOnlyWhileTheGameRuns) {
    PlayClock p;
    p.t.Start();
    // The extra hundredth carries the run past the third full second, so the count does not hang
    // on where the last frame ends.
    p.t.RunSeconds(3.01);
    EXPECT_EQ(p.seconds->GetRemainingCount(), 3);
    p.clock->paused = true;
    p.t.RunSeconds(5);
    EXPECT_EQ(p.seconds->GetRemainingCount(), 3) << "paused";
    p.clock->paused = false;
    // Two seconds add exactly two, so the five paused seconds are not made up for afterwards.
    p.t.RunSeconds(2);
    EXPECT_EQ(p.seconds->GetRemainingCount(), 5);
    p.state->playState = GameStateHandler::GAMESTATE_GAMEOVER;
    p.t.RunSeconds(4);
    EXPECT_EQ(p.seconds->GetRemainingCount(), 5) << "over";
}

TEST(UpdatePlaytime, ALongFrameCountsEverySecondItSpans) {
    PlayClock p;
    p.t.Start();
    // One frame of 4.5 seconds must add 4 and drop the unfinished half. Adding at most one second
    // per frame would give 1.
    p.t.Runner().RunFrameOf(4.5);
    EXPECT_EQ(p.seconds->GetRemainingCount(), 4);
}

TEST(CheckIfPlayingSurvivorDifficulty, RaisesOnlyAtTheSurvivorLevelAndNeedsNoListener) {
    for (int level :
         {GameDifficulty::DIFFICULTY_LEVEL_CAMPER, GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR,
          GameDifficulty::DIFFICULTY_LEVEL_EXTREME}) {
        TestScene t;
        auto* difficulty = t.Add<GameDifficulty>("Game");
        difficulty->currentDifficulty = level;
        t.Add<CheckIfPlayingSurvivorDifficulty>("Game")->difficulty = difficulty;
        t.Start();
        // Nobody listens for PlayingSurvivorDifficulty during this first raise, and that must not
        // be reported as an error.
        t.Bus().Raise("CompletedScenarioSetup");
        EXPECT_TRUE(t.Errors().empty()) << level;
        TestSupport::EventRecorder recorder(t.Bus());
        recorder.Record("PlayingSurvivorDifficulty");
        // The recorder joined after the first raise, so the survivor level counts 1 and not 2. The
        // camper and extreme levels both count 0, so the level has to match exactly.
        t.Bus().Raise("CompletedScenarioSetup");
        EXPECT_EQ(recorder.Count("PlayingSurvivorDifficulty"),
                  level == GameDifficulty::DIFFICULTY_LEVEL_SURVIVOR ? 1 : 0)
            << level;
    }
}

}  // namespace
