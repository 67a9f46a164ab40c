// A game from the first scene to its end, through the scenes the game loads by name.
#include <gtest/gtest.h>

#include "core/GameDifficulty.h"
#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/GameStatePacket.h"
#include "gamestate/Highscore.h"
#include "gamestate/LoadGameHandler.h"
#include "gamestate/LoadSurvivalScene.h"
#include "gamestate/NewGameOrLoadGameHandler.h"
#include "gamestate/PersistenceWorld.h"
#include "gamestate/PlayerProfile.h"
#include "gamestate/PlayerProfilePacket.h"
#include "gamestate/PlayerProfileSelector.h"
#include "gamestate/PlayerSelectedStartingGear.h"
#include "support/EventRecorder.h"
#include "world/MoveToLocationHandler.h"
#include "world/NextLocationPath.h"
#include "world/ScenarioHandler.h"
#include "world/ScenarioLocation.h"

namespace {

using namespace TarnwickGame;
using GamestateTests::PersistenceWorld;

// Looks the counter up by its path on every call instead of holding a pointer, so it can be used
// again after another scene has been loaded. The path must exist, as the result is dereferenced at
// once.
int Count(PersistenceWorld& w, const std::string& counter) {
    return w.Find<MultipleRemaining>("Gear/" + counter)->GetRemainingCount();
}

std::string Text(PersistenceWorld& w, const std::string& path) {
    return w.Find<Engine::Text>(path)->text;
}

// Boots into the main menu and starts a new survivor game in the one scenario.
void StartNewGame(PersistenceWorld& w, TestSupport::EventRecorder& events) {
    w.manager->LoadScene("boot");
    ASSERT_TRUE(w.RunUntil("mainmenu"));
    auto* choices = w.Find<NewGameOrLoadGameHandler>("Systems/Choices");
    choices->HitMainMenuButtonNewGameSwamp();
    choices->SelectDifficultyLevel02Survivor();
    // The starting gear goes straight into the preferences, without a menu handler. It has to be
    // there before the loader is told to go, because the new game's set-up takes it from them.
    w.prefs->SetString("player_startgear_one", "Duct Tape");
    w.prefs->SetString("player_startgear_two", "Matches");
    // Recording starts before the survival scene is loaded. The set-up raises the event on the way
    // in, and a recorder told afterwards would miss it.
    events.Record("CompletedScenarioSetup");
    w.Find<LoadSurvivalScene>("Systems/Loader")->NewGameGoToSurvivalScene();
    ASSERT_TRUE(w.RunUntil("survival"));
}

// Follows one game through both ways into the survival scene: set up from the menu's choices,
// saved by a pause, then continued from the files. What the first half sets or remembers is what
// the second half must find again.
TEST(GameStateHandlerFlow, NewGameIsSetUpFromTheMenuChoicesSavedOnPauseAndContinued) {
    PersistenceWorld w;
    TestSupport::EventRecorder events(w.context->Bus());
    StartNewGame(w, events);
    EXPECT_EQ(events.Count("CompletedScenarioSetup"), 1);
    for (const auto& error : w.errors) {
        ADD_FAILURE() << error;
    }

    auto* handler = w.Find<GameStateHandler>("Systems/GameState");
    EXPECT_EQ(handler->playState, GameStateHandler::GAMESTATE_PLAYING);
    EXPECT_EQ(w.Find<GameDifficulty>("Systems/Difficulty")->GetCurrentDifficulty(), 20);
    // The scenario's distance is drawn from the survivor level, so the level came first.
    EXPECT_GE(Count(w, "Stats/Miles From Safety"), 50);
    // Together with the line above this allows 50 to 64 miles; 65 already fails.
    EXPECT_LT(Count(w, "Stats/Miles From Safety"), 65);
    EXPECT_EQ(Count(w, "Items/Duct Tape"), 3);
    EXPECT_EQ(Count(w, "Items/Matches"), 3);
    // The survivor level hands out no map. The camper game in EachSlotKeepsItsOwnFiles starts with
    // one, so this counter tells the two levels apart.
    EXPECT_EQ(Count(w, "Items/Area Map"), 0);
    EXPECT_FALSE(w.Find<GameTimeTicks>("Systems/Clock")->paused);
    EXPECT_FALSE(w.Object("Screens/Loading")->ActiveSelf());
    EXPECT_FALSE(w.Object("Screens/Error")->ActiveSelf());

    // Play on a little, then go to the background.
    w.Find<MultipleRemaining>("Gear/Stats/Days")->SetRemainingCountTo(7);
    w.Find<MultipleRemaining>("Gear/Stats/Miles Traveled")->SetRemainingCountTo(23);
    w.Find<MultipleRemaining>("Gear/Items/Knife")->SetRemainingCountTo(2);
    // The distance is drawn within a range, so the test remembers what this game got rather than
    // expecting a fixed number. The places of the two paths are kept as names, since the location
    // objects go with their scene.
    const int milesLeft = Count(w, "Stats/Miles From Safety");
    const std::string pathA =
        w.Find<NextLocationPath>("Systems/PathA")->GetArriveToLocation()->Object().Name();
    const std::string pathB =
        w.Find<NextLocationPath>("Systems/PathB")->GetArriveToLocation()->Object().Name();
    w.context->SendApplicationPause(true);
    EXPECT_TRUE(w.Find<GameTimeTicks>("Systems/Clock")->paused);
    // The clock stops as soon as the pause arrives, but the save is spread over frames. Without
    // these frames the flag could still be set and some of the files not yet written.
    w.runner.RunFrames(6);
    EXPECT_FALSE(handler->isSavingGame);
    for (const char* file :
         {"p3_gamestate.dat", "p3_multipleremaining.dat", "p3_nextlocation.dat"}) {
        EXPECT_TRUE(w.folder->Exists(file)) << file;
    }
    w.context->SendApplicationPause(false);
    EXPECT_FALSE(w.Find<GameTimeTicks>("Systems/Clock")->paused);

    // Back in the main menu, the slot's game is offered with its line.
    w.Open("mainmenu");
    // The line is made of scenario, days, miles and level: 7 and 23 are the counters set before
    // the pause, and the last word stands for level 20.
    EXPECT_EQ(Text(w, "Menu/Continue/Info"), "沼泽 / 天 7 / 23 英里 / 幸存者");
    EXPECT_TRUE(w.Object("Menu/Continue/Button")->ActiveSelf());
    EXPECT_FALSE(w.Object("Menu/Continue/Disabled")->ActiveSelf());

    // Drops the new game's event, so that the count of 1 below can only come from the continued
    // game's own set-up.
    events.Clear();
    w.Find<LoadGameHandler>("Systems/Choices")->ContinueExistingGame();
    w.Find<LoadSurvivalScene>("Systems/Loader")->ContinueGoToSurvivalScene();
    ASSERT_TRUE(w.RunUntil("survival"));
    EXPECT_EQ(events.Count("CompletedScenarioSetup"), 1);
    EXPECT_EQ(Count(w, "Stats/Days"), 7);
    EXPECT_EQ(Count(w, "Stats/Miles Traveled"), 23);
    EXPECT_EQ(Count(w, "Stats/Miles From Safety"), milesLeft);
    EXPECT_EQ(Count(w, "Items/Knife"), 2);
    // Still 3, not 6: the counter comes back from the file and the starting gear is not handed out
    // a second time on top of it.
    EXPECT_EQ(Count(w, "Items/Duct Tape"), 3);
    EXPECT_EQ(w.Find<GameDifficulty>("Systems/Difficulty")->GetCurrentDifficulty(), 20);
    EXPECT_EQ(w.Find<ScenarioHandler>("Systems/Scenarios")->GetCurrentLocationSceneObjectName(),
              "Shore");
    EXPECT_EQ(w.Find<NextLocationPath>("Systems/PathA")->GetArriveToLocation()->Object().Name(),
              pathA);
    EXPECT_EQ(w.Find<NextLocationPath>("Systems/PathB")->GetArriveToLocation()->Object().Name(),
              pathB);
    EXPECT_EQ(w.Find<PlayerSelectedStartingGear>("Systems/Primary")->GetStartingGearName(),
              "Duct Tape");
    EXPECT_EQ(w.Find<PlayerSelectedStartingGear>("Systems/Secondary")->GetStartingGearName(),
              "Matches");
    // Looked up afresh, because the handler found earlier belonged to the survival scene that was
    // left for the menu.
    EXPECT_EQ(w.Find<GameStateHandler>("Systems/GameState")->playState, 1);
    EXPECT_FALSE(w.Find<GameTimeTicks>("Systems/Clock")->paused);
    EXPECT_FALSE(w.Object("Screens/Error")->ActiveSelf());
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(w.errors.empty()) << w.errors.front();
}

TEST(GameStateHandlerFlow, ADeathIsSavedAsOverScoredAndShownFinishedInTheMenu) {
    PersistenceWorld w;
    TestSupport::EventRecorder events(w.context->Bus());
    StartNewGame(w, events);
    w.Find<MultipleRemaining>("Gear/Stats/Days")->SetRemainingCountTo(4);
    PlayerProfile* profile = PlayerProfile::Instance(*w.context);
    // Deaths belong to the profile, not to one game, so the test compares with the count from
    // before instead of expecting 1.
    const int deaths = profile->deathsCounter;

    w.context->Bus().Raise("eventDeathByConditionZero");
    w.runner.RunFrames(6);
    auto* handler = w.Find<GameStateHandler>("Systems/GameState");
    EXPECT_TRUE(w.Object("Screens/Injuries")->ActiveSelf());
    EXPECT_EQ(handler->gameoverState, GameStateHandler::GAMEOVER_LOST_BY_CONDITION_ZERO);
    EXPECT_TRUE(w.Find<GameTimeTicks>("Systems/Clock")->paused);
    EXPECT_EQ(profile->deathsCounter, deaths + 1);

    const GameStatePacket saved = GameStatePacket::Decode(*w.folder->Read("p3_gamestate.dat"));
    // Plain numbers pin what the file itself holds. If the constants were renumbered, files
    // already saved would change their meaning, and these lines would fail.
    EXPECT_EQ(saved.playState, 2);
    EXPECT_EQ(saved.gameoverState, 2);
    const auto scores = Highscore::DecodeList(*w.folder->Read("p3_score.dat"));
    // One ended game gives one entry. This is an ASSERT because the lines below index the list,
    // which must not happen when it is empty.
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].scenarioId, 1004);
    EXPECT_EQ(scores[0].difficulty, 20);
    EXPECT_EQ(scores[0].result, 2);
    EXPECT_EQ(scores[0].score_days_survived, 4);
    EXPECT_EQ(scores[0].version, 319);

    // A pause on the game-over screen saves nothing more.
    const auto before = w.folder->Read("p3_gamestate.dat");
    w.context->SendApplicationPause(true);
    w.runner.RunFrames(6);
    EXPECT_TRUE(w.Logged("... but nevermind, game state is NOT playing"));

    w.Open("mainmenu");
    // An ended game gets a fifth part after the level. The miles read 0 because this test moves
    // only the days counter. The slot is still described, but the button that would continue it
    // gives way to the disabled one.
    EXPECT_EQ(Text(w, "Menu/Continue/Info"), "沼泽 / 天 4 / 0 英里 / 幸存者 / 游戏结束");
    EXPECT_FALSE(w.Object("Menu/Continue/Button")->ActiveSelf());
    EXPECT_TRUE(w.Object("Menu/Continue/Disabled")->ActiveSelf());
}

// Plays and saves in slot 3, then in slot 1, with different days and levels, so that a mix-up of
// the two slots shows in the file contents as well as in the menu.
TEST(GameStateHandlerFlow, EachSlotKeepsItsOwnFiles) {
    PersistenceWorld w;
    TestSupport::EventRecorder events(w.context->Bus());
    StartNewGame(w, events);
    w.Find<MultipleRemaining>("Gear/Stats/Days")->SetRemainingCountTo(9);
    w.Find<GameStateHandler>("Systems/GameState")->TrySaveGame();
    w.runner.RunFrames(6);
    const auto slot3 = w.folder->Read("p3_gamestate.dat");
    // Needed for the comparison further down: had the file been missing both times, two empty
    // results would compare equal and the check would pass.
    ASSERT_TRUE(slot3);

    w.Open("mainmenu");
    EXPECT_EQ(Text(w, "Menu/Slot3"), "SAVE FILE EXISTS");
    EXPECT_EQ(Text(w, "Menu/Slot1"), "AVAILABLE");
    // Changing the slot refreshes the open menu at once. No frame is run and no scene reloaded
    // between this call and the checks on the name and the continue button.
    w.Find<PlayerProfileSelector>("Systems/Slots")->SelectPlayer1();
    EXPECT_EQ(PlayerProfile::Instance(*w.context)->GetPlayerName(), "简");
    EXPECT_FALSE(w.Object("Menu/Continue/Button")->ActiveSelf());
    EXPECT_TRUE(w.Object("Menu/Continue/Disabled")->ActiveSelf());

    auto* choices = w.Find<NewGameOrLoadGameHandler>("Systems/Choices");
    choices->HitMainMenuButtonNewGameSwamp();
    choices->SelectDifficultyLevel01Camper();
    w.Find<LoadSurvivalScene>("Systems/Loader")->NewGameGoToSurvivalScene();
    ASSERT_TRUE(w.RunUntil("survival"));
    EXPECT_EQ(Count(w, "Items/Area Map"), 1);
    w.Find<MultipleRemaining>("Gear/Stats/Days")->SetRemainingCountTo(2);
    w.Find<GameStateHandler>("Systems/GameState")->TrySaveGame();
    w.runner.RunFrames(6);

    EXPECT_EQ(GameStatePacket::Decode(*w.folder->Read("p1_gamestate.dat")).daysSurvived, 2);
    EXPECT_EQ(GameStatePacket::Decode(*w.folder->Read("p1_gamestate.dat")).difficulty, 10);
    // Compares the whole file byte for byte, so any write to slot 3 that changes its contents
    // during slot 1's game is caught, not just a changed day.
    EXPECT_EQ(w.folder->Read("p3_gamestate.dat"), slot3);
    // The game itself never writes the profile; the main menu does when it opens.
    EXPECT_FALSE(w.folder->Exists("p1_profile.dat"));
    w.Open("mainmenu");
    EXPECT_TRUE(w.folder->Exists("p1_profile.dat"));
    EXPECT_EQ(Text(w, "Menu/Continue/Info"), "沼泽 / 天 2 / 0 英里 / 已准备好");
    w.Find<PlayerProfileSelector>("Systems/Slots")->SelectPlayer3();
    // Goes back to the first slot within the same open menu: its 9 days and survivor level replace
    // slot 1's 2 days.
    EXPECT_EQ(Text(w, "Menu/Continue/Info"), "沼泽 / 天 9 / 0 英里 / 幸存者");
}

TEST(GameStateHandlerFlow, TheFirstEndOfAGameIsTheOneCountedShownAndSaved) {
    PersistenceWorld w;
    TestSupport::EventRecorder events(w.context->Bus());
    StartNewGame(w, events);
    PlayerProfile* profile = PlayerProfile::Instance(*w.context);
    const int deaths = profile->deathsCounter;
    // Recorded from before the first death, so the count of 1 at the end covers all three endings
    // raised below.
    events.Record("GameOver");

    w.context->Bus().Raise("eventDeathByConditionZero");
    w.runner.RunFrames(6);
    // A death that was on its way when the first one ended the game, and a late rescue.
    w.context->Bus().Raise("eventDeathByHydration");
    w.context->Bus().Raise("EventSurvivedGameByHelicopterRescue");
    // Gives a wrongly accepted second ending the time to save itself. Read any sooner, the file
    // could still hold the first ending and hide the mistake.
    w.runner.RunFrames(6);

    auto* handler = w.Find<GameStateHandler>("Systems/GameState");
    EXPECT_EQ(handler->gameoverState, GameStateHandler::GAMEOVER_LOST_BY_CONDITION_ZERO);
    EXPECT_EQ(profile->deathsCounter, deaths + 1);
    EXPECT_EQ(events.Count("GameOver"), 1);
    EXPECT_TRUE(w.Object("Screens/Injuries")->ActiveSelf());
    EXPECT_FALSE(w.Object("Screens/Thirst")->ActiveSelf());
    EXPECT_FALSE(w.Object("Screens/Victory")->ActiveSelf());
    EXPECT_EQ(GameStatePacket::Decode(*w.folder->Read("p3_gamestate.dat")).gameoverState, 2);
    EXPECT_TRUE(w.Logged("the game is already over, ignoring: eventDeathByHydration"));
}

TEST(GameStateHandlerFlow, TheEndOfAGameWritesTheProfileWithItsDeath) {
    PersistenceWorld w;
    TestSupport::EventRecorder events(w.context->Bus());
    StartNewGame(w, events);
    const int deaths = PlayerProfile::Instance(*w.context)->deathsCounter;
    // Lets play time build up, so that the profile written at the death has at least 3 seconds to
    // show. The check is a lower bound because the other frames add time too.
    w.runner.RunSeconds(3);

    w.context->Bus().Raise("eventDeathByBodyHeat");
    w.runner.RunFrames(6);
    // Quitting on the death screen must not lose the death: the file has it already.
    const auto profile = PlayerProfilePacket::Decode(*w.folder->Read("p3_profile.dat"));
    EXPECT_EQ(profile.deathsCounter, deaths + 1);
    EXPECT_GE(profile.playTimeSeconds, 3);
}

// Puts a good save in the slot, makes a new game fail in its set-up, then tries each occasion that
// might write and compares the files byte for byte.
TEST(GameStateHandlerFlow, AFailedNewGameLeavesTheSlotsSavedGameAlone) {
    PersistenceWorld w;
    TestSupport::EventRecorder events(w.context->Bus());
    StartNewGame(w, events);
    w.Find<MultipleRemaining>("Gear/Stats/Days")->SetRemainingCountTo(5);
    w.Find<GameStateHandler>("Systems/GameState")->TrySaveGame();
    w.runner.RunFrames(6);
    const auto gamestate = w.folder->Read("p3_gamestate.dat");
    const auto counters = w.folder->Read("p3_multipleremaining.dat");
    ASSERT_TRUE(gamestate && counters);

    // A new game whose stored level is not one of the three stops at the difficulty step.
    w.Open("mainmenu");
    w.Find<NewGameOrLoadGameHandler>("Systems/Choices")->HitMainMenuButtonNewGameSwamp();
    // Set after the menu button and before the loader goes. 15 lies between the camper's 10 and
    // the survivor's 20 and matches no level.
    w.prefs->SetInt(GameStateHandler::PREFS_STARTING_DIFFICULTY, 15);
    w.Find<LoadSurvivalScene>("Systems/Loader")->NewGameGoToSurvivalScene();
    ASSERT_TRUE(w.RunUntil("survival"));
    auto* handler = w.Find<GameStateHandler>("Systems/GameState");
    // The survival scene does open; it is the set-up inside it that stops. The state therefore
    // stays at INIT and does not reach PLAYING, the state a pause needs in order to save.
    EXPECT_EQ(handler->playState, GameStateHandler::GAMESTATE_INIT);
    EXPECT_TRUE(w.Object("Screens/Error")->ActiveSelf());
    EXPECT_EQ(Text(w, "Screens/Error/Label"),
              "Error: cannot set difficulty - does not exist in 'setupdifficulty'");
    EXPECT_TRUE(w.Find<GameTimeTicks>("Systems/Clock")->paused);

    // Going to the background, quitting or waiting saves nothing over the slot's game.
    w.context->SendApplicationPause(true);
    w.runner.RunFrames(6);
    w.context->SendApplicationPause(false);
    // Leaves time for a save begun late or by the running game itself to reach the disk before the
    // files are compared.
    w.runner.RunSeconds(5);
    w.Open("mainmenu");
    EXPECT_EQ(w.folder->Read("p3_gamestate.dat"), gamestate);
    EXPECT_EQ(w.folder->Read("p3_multipleremaining.dat"), counters);
    // The menu still offers the earlier game with its 5 days, so the slot is readable as well as
    // unchanged.
    EXPECT_EQ(Text(w, "Menu/Continue/Info"), "沼泽 / 天 5 / 0 英里 / 幸存者");
}

}  // namespace
