/*
 * Plays game endings into a highscore handler and checks the table it leaves in p3_score.dat in
 * the test scene's data folder. Table wires the handler to the components it reads, and End fills
 * those components before asking for the update, because the update takes no arguments. OnDisk
 * decodes the file afresh on each call, while GetHighscore asks the handler, so both the stored
 * table and the handler's answers are covered. The last test goes on to the cells that show a
 * score.
 */
#include "outcomes/HighscoreHandler.h"

#include <gtest/gtest.h>

#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "engine/DataFolder.h"
#include "engine/ui/Text.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/PlayerProfile.h"
#include "gamestate/Version.h"
#include "outcomes/ShowHighscore.h"
#include "support/TestScene.h"
#include "world/ScenarioHandler.h"

namespace {

using namespace TarnwickGame;

// The handler with the game it scores: scenario, level, reason and the three counters.
struct Table {
    Table() {
        scene.GetPrefs().SetInt("RESETED_SCORES_IN_VERSION", 319);
        profile = scene.Add<PlayerProfile>("Profile");
        handler = scene.Add<HighscoreHandler>("Systems/Highscores");
        handler->version = scene.Add<Version>("Systems/Version");
        handler->scenarioHandler = scenarios = scene.Add<ScenarioHandler>("Systems/Scenarios");
        handler->gamestate = gamestate = scene.Add<GameStateHandler>("Systems/GameState");
        // End writes gameoverState itself, so the controller runs as in the main menu, where it
        // does not listen for game events.
        gamestate->isMainmenu = true;
        handler->difficulty = difficulty = scene.Add<GameDifficulty>("Systems/Difficulty");
        handler->milesFromSafety = left = scene.Add<MultipleRemaining>("Gear/Left");
        handler->milesTraveled = walked = scene.Add<MultipleRemaining>("Gear/Walked");
        handler->daysSurvived = days = scene.Add<MultipleRemaining>("Gear/Days");
        for (auto* counter : {left, walked, days}) {
            // Leaves room for the counts used below, at most 50 miles and 12 days.
            counter->remainingMax = 999;
        }
        // The references are all wired before the scene starts, so the components start with
        // complete settings.
        scene.Start();
        profile->Init();
    }
    // Reasons 1 to 3 serve as losses, ranked by the miles left, and 100 as a win, ranked by the
    // days. The walked counter is not set here and keeps its starting value.
    void End(int scenario, int level, int reason, int daysCount, int milesLeft) {
        scenarios->SetCurrentScenarioId(scenario);
        difficulty->SetCurrentDifficulty(level);
        gamestate->gameoverState = reason;
        days->SetRemainingCountTo(daysCount);
        left->SetRemainingCountTo(milesLeft);
        handler->UpdateHighscoresOnGameOver();
    }
    // Needs a table on disk, since the read result is dereferenced unchecked; after a successful
    // End there is one.
    std::vector<Highscore> OnDisk() {
        return Highscore::DecodeList(*scene.UseDataFolder().Read("p3_score.dat"));
    }
    TestSupport::TestScene scene;
    PlayerProfile* profile;
    HighscoreHandler* handler;
    ScenarioHandler* scenarios;
    GameStateHandler* gamestate;
    GameDifficulty* difficulty;
    MultipleRemaining *left, *walked, *days;
};

TEST(HighscoreHandler, KeepsTheBestLossAndTheFastestWinPerScenarioAndLevel) {
    Table t;
    t.End(1003, 20, 2, 5, 30);
    ASSERT_EQ(t.OnDisk().size(), 1u);
    t.End(1003, 20, 3, 6, 40);  // further from safety: the first stays
    EXPECT_EQ(t.OnDisk()[0].score_miles_from_safety, 30);
    t.End(1002, 20, 1, 3, 50);
    t.End(1003, 20, 1, 7, 10);  // closer: replaces in place, with its own cause
    auto table = t.OnDisk();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].score_miles_from_safety, 10);
    EXPECT_EQ(table[0].result, 1);
    EXPECT_EQ(table[1].scenarioId, 1002);

    t.End(1003, 20, 100, 12, 0);  // a win joins the loss
    t.End(1003, 20, 100, 12, 0);  // a tie keeps the older
    t.End(1003, 30, 100, 9, 0);   // another level is another entry
    table = t.OnDisk();
    // The losses of 1003 and 1002 at level 20 and the wins of 1003 at levels 20 and 30 make four;
    // the repeated win adds none.
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(t.handler->GetHighscore(1003, 20, true)->score_days_survived, 12);
    // For wins fewer days are better, so 8 replaces 12.
    t.End(1003, 20, 100, 8, 0);
    EXPECT_EQ(t.handler->GetHighscore(1003, 20, true)->score_days_survived, 8);
}

// The cases pin the limit at version 280 for scenario 1004 and for 1002 at level 30: 279 goes, 280
// stays. An entry of 1001 goes even at 319, and one of 1002 at level 20 stays even at 100.
TEST(HighscoreHandler, OutdatedEntriesAreDroppedAtTheNextUpdate) {
    struct Case {
        Highscore entry;
        bool kept;
    };
    for (Case c :
         {Case{{1001, 10, 319, 0, 5, 5, 2}, false}, Case{{1004, 10, 279, 0, 5, 5, 2}, false},
          Case{{1004, 10, 280, 0, 5, 5, 2}, true}, Case{{1002, 30, 279, 0, 5, 5, 2}, false},
          Case{{1002, 30, 280, 0, 5, 5, 2}, true}, Case{{1002, 20, 100, 0, 5, 5, 2}, true}}) {
        Table t;
        // Written behind the handler's back after it has started, so the update has to take the
        // old entry from disk.
        t.scene.UseDataFolder().Write("p3_score.dat", Highscore::EncodeList({c.entry}));
        t.End(1003, 10, 2, 1, 1);
        // The new result for 1003 matches no old entry, so a kept one makes two and a dropped one
        // leaves one.
        EXPECT_EQ(t.OnDisk().size(), c.kept ? 2u : 1u)
            << c.entry.scenarioId << " " << c.entry.version;
    }
}

TEST(HighscoreHandler, ADamagedTableStopsTheUpdateAndStaysOnDisk) {
    Table t;
    t.scene.UseDataFolder().Write("p3_score.dat", "not a table");
    // The error has to leave the update before anything is saved, or the file would be
    // overwritten.
    EXPECT_THROW(t.End(1003, 10, 2, 1, 1), Engine::Error);
    EXPECT_EQ(t.scene.UseDataFolder().Read("p3_score.dat"), "not a table");
    EXPECT_EQ(t.handler->GetHighscoreListSize(), 0);
}

TEST(HighscoreHandler, CellsShowDaysMilesOrDashes) {
    Table t;
    // Zero miles left is a real score and must not be shown as dashes.
    t.End(1002, 20, 2, 4, 0);
    struct Case {
        bool win;
        int scenario;
        const char* shown;
    };
    for (Case c : {Case{false, 1002, "0 MILES TO SAFETY"}, Case{true, 1002, "---"},
                   Case{false, 1003, "---"}}) {
        auto* label = t.scene.Add<Engine::Text>("Cells/Label");
        auto* cell = t.scene.Object("Cells/Cell")->AddComponent<ShowHighscore>();
        cell->highscoreHandler = t.handler;
        cell->difficulty = 20;
        cell->scenarioId = c.scenario;
        cell->winScore = c.win;
        cell->scorefield = label;
        // The cell was added before its settings were assigned, so it is switched off and on to
        // run its enabling step again with them.
        cell->SetEnabled(false);
        cell->SetEnabled(true);
        EXPECT_EQ(label->text, c.shown);
        t.scene.Object("Cells")->Destroy();
        // A frame passes after the removal, so the next case can build the same paths anew.
        t.scene.RunFrames(1);
    }
}

}  // namespace
