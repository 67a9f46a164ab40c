/*
 * Times the reaction bar that starts to fill once EncounteredAnimal is raised, driving a scene
 * frame by frame. Each test builds a Reaction, which wires the bar to its stats, difficulty and
 * fill image and starts the scene; the test then raises the encounter and runs frames. A full bar
 * raises AnimalEncounterReactionTimeOver one frame later, unless ReactedOnTime comes first, which
 * stops and empties it.
 */
#include "wildlife/AnimalEncounterReactionTimeHandler.h"

#include <gtest/gtest.h>

#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "engine/Error.h"
#include "engine/ui/Image.h"
#include "support/EventRecorder.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::AnimalEncounterReactionTimeHandler;
using TarnwickGame::GameDifficulty;
using TarnwickGame::MultipleRemaining;
using Bar = AnimalEncounterReactionTimeHandler;

constexpr double FRAME = 1.0 / 60;

struct Reaction {
    explicit Reaction(int level) : events(scene.Bus()) {
        difficulty = scene.Add<GameDifficulty>("Systems/Difficulty");
        difficulty->SetCurrentDifficulty(level);
        energy = Stat("Gear/Energy");
        condition = Stat("Gear/Condition");
        fill = scene.Add<Engine::Image>("Hunt/Bar/Fill");
        bar = scene.Add<Bar>("Systems/Reaction");
        bar->reactionTimeImage = fill;
        bar->energy = energy;
        bar->condition = condition;
        bar->difficulty = difficulty;
        events.Record("AnimalEncounterReactionTimeOver");
        scene.Start();
    }

    MultipleRemaining* Stat(const std::string& path) {
        auto* stat = scene.Add<MultipleRemaining>(path);
        // With bounds of 20 and 80, counts of 100, 50 and 10 come out as high, neither and low.
        stat->remainingMax = 100;
        stat->remainingCount = 100;
        stat->lowValue = 20;
        stat->highValue = 80;
        return stat;
    }

    // Real seconds from the start until the bar is full, at 60 frames a second.
    double SecondsUntilOver() {
        scene.Bus().Raise("EncounteredAnimal", Engine::RaiseMode::ListenerOptional);
        int frames = 0;
        // The cap of 3600 frames, 60 simulated seconds, ends the loop if the event never comes;
        // the slowest case needs about 33.
        while (events.Count("AnimalEncounterReactionTimeOver") == 0 && frames < 60 * 60) {
            scene.Runner().RunFrameOf(FRAME);
            ++frames;
        }
        return frames * FRAME;
    }

    // Declared before events, whose recorder is built from this scene's bus.
    TestSupport::TestScene scene;
    TestSupport::EventRecorder events;
    GameDifficulty* difficulty;
    MultipleRemaining *energy, *condition;
    Engine::Image* fill;
    Bar* bar;
};

TEST(AnimalEncounterReactionTime, TheWindowFollowsTheLevelAndTheSurvivorsEnergyAndCondition) {
    struct Case {
        int level;
        int energy, condition;  // 100 high, 50 neither, 10 low
        double seconds;
    };
    // A stat that is neither high nor low takes a tenth off the level's full time, a low one a
    // fifth, and the cuts add up: at level 20, counts of 50 and 50 give 20 - 2 - 2 = 16, and at
    // level 10 two low stats give 33.3 * 0.6 = 20.
    for (Case c : {Case{10, 100, 100, 33.3}, Case{20, 100, 100, 20.0}, Case{30, 100, 100, 14.3},
                   Case{20, 50, 100, 18.0}, Case{20, 10, 100, 16.0}, Case{20, 50, 50, 16.0},
                   Case{10, 10, 10, 20.0}, Case{30, 10, 10, 8.6}}) {
        Reaction r(c.level);
        r.energy->remainingCount = c.energy;
        r.condition->remainingCount = c.condition;
        // Two frames more than the fill itself: the start frame and the frame that raises.
        EXPECT_NEAR(r.SecondsUntilOver(), c.seconds + 2 * FRAME, 0.05)
            << "level " << c.level << ", energy " << c.energy << ", condition " << c.condition;
        EXPECT_FLOAT_EQ(r.fill->fillAmount, 1.0f);
        EXPECT_FALSE(r.bar->IsRunning());
    }
}

TEST(AnimalEncounterReactionTime, ATapOnTheLastFrameStillCounts) {
    Reaction r(20);
    r.scene.Bus().Raise("EncounteredAnimal", Engine::RaiseMode::ListenerOptional);
    // Run until the bar has filled; the frame after raises unless a tap lands first.
    while (r.bar->currentState != Bar::STATE_END) {
        r.scene.Runner().RunFrameOf(FRAME);
    }
    r.scene.Bus().Raise("ReactedOnTime");
    r.scene.Runner().RunFrameOf(FRAME);
    EXPECT_EQ(r.events.Count("AnimalEncounterReactionTimeOver"), 0);
    EXPECT_FLOAT_EQ(r.fill->fillAmount, 0.0f);
    EXPECT_FALSE(r.bar->IsRunning());
}

TEST(AnimalEncounterReactionTime, AStalledFrameTakesNoMoreThanATenthOfASecond) {
    Reaction r(30);
    r.scene.Bus().Raise("EncounteredAnimal", Engine::RaiseMode::ListenerOptional);
    r.scene.Runner().RunFrameOf(FRAME);  // the start frame
    r.scene.Runner().RunFrameOf(5.0);
    // The 5 second frame counts as 0.1; uncapped, it would move the bar fifty times as far.
    EXPECT_NEAR(r.bar->currentProgress, 0.1 * Bar::SPEED_EXTREME, 1e-4);
}

TEST(AnimalEncounterReactionTime, WaitingLetsTheBarRunAndAnUnknownLevelIsAFault) {
    Reaction r(20);
    r.scene.Bus().Raise("EncounteredAnimal", Engine::RaiseMode::ListenerOptional);
    r.scene.RunSeconds(2);
    EXPECT_TRUE(r.bar->IsRunning());
    // At level 20 with both stats high the bar needs 20 seconds, so 2 seconds fill about a tenth.
    EXPECT_GT(r.fill->fillAmount, 0.05f);
    r.difficulty->SetCurrentDifficulty(15);
    EXPECT_THROW(r.bar->BeginReactionTimer(), Engine::Error);
}

}  // namespace
