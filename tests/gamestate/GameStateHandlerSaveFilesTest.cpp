// The files a save writes, and what a damaged one does to the menu and to loading.
#include <gtest/gtest.h>

#include "core/GameTimeTicks.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/GameStatePacket.h"
#include "gamestate/LoadSurvivalScene.h"
#include "gamestate/NewGameOrLoadGameHandler.h"
#include "gamestate/NextLocationSavePacket.h"
#include "gamestate/PersistenceWorld.h"
#include "gamestate/PlayerProfilePacket.h"
#include "gamestate/RemainingSavePacket.h"
#include "gamestate/SaveFixture.h"
#include "gamestate/SaveSet.h"

namespace {

using namespace TarnwickGame;
using GamestateTests::PersistenceWorld;

// Boots, starts a survivor game and saves it once.
void PlayAndSave(PersistenceWorld& w) {
    w.manager->LoadScene("boot");
    ASSERT_TRUE(w.RunUntil("mainmenu"));
    auto* choices = w.Find<NewGameOrLoadGameHandler>("Systems/Choices");
    choices->HitMainMenuButtonNewGameSwamp();
    choices->SelectDifficultyLevel02Survivor();
    w.prefs->SetString("player_startgear_one", "Knife");
    w.Find<LoadSurvivalScene>("Systems/Loader")->NewGameGoToSurvivalScene();
    ASSERT_TRUE(w.RunUntil("survival"));
    w.Find<GameStateHandler>("Systems/GameState")->TrySaveGame();
    w.runner.RunFrames(6);
}

TEST(GameStateHandlerSaveFiles, EveryFileReadsBackAndIsWhatTheWriterMakesOfTheSameValues) {
    PersistenceWorld w;
    PlayAndSave(w);
    auto* handler = w.Find<GameStateHandler>("Systems/GameState");

    const std::string state = *w.folder->Read("p3_gamestate.dat");
    EXPECT_EQ(state, handler->MakeGameStatePacket().Encode());
    const GameStatePacket packet = GameStatePacket::Decode(state);
    EXPECT_EQ(packet.Encode(), state);
    EXPECT_EQ(packet.gameVersion, 319);
    EXPECT_EQ(packet.scenarioId, 1004);
    EXPECT_EQ(packet.primaryStartingGearName, "Knife");

    const std::string counters = *w.folder->Read("p3_multipleremaining.dat");
    const auto list = RemainingSavePacket::DecodeList(counters);
    EXPECT_EQ(list, handler->GetSavePackets());
    EXPECT_EQ(RemainingSavePacket::EncodeList(list), counters);
    ASSERT_EQ(list.size(), 15u);
    EXPECT_EQ(list[2].uniqueId, "Miles_Traveled");

    const std::string next = *w.folder->Read("p3_nextlocation.dat");
    EXPECT_EQ(NextLocationSavePacket::Decode(next).Encode(), next);

    // The same writer makes the files a real runtime's formatter made.
    EXPECT_EQ(GameStatePacket::Decode(SaveFixture::Read("p1_gamestate.dat")).Encode(),
              SaveFixture::Read("p1_gamestate.dat"));
}

TEST(GameStateHandlerSaveFiles, ADamagedGameStateFileIsReportedAndKeptWhereItIs) {
    const std::string nextLocation = SaveFixture::Read("p1_nextlocation.dat");
    const std::string profile = SaveFixture::Read("p3_profile.dat");
    struct Case {
        const char* what;
        std::string bytes;
        const char* precise;  // the precise message, logged or on the debug console
    };
    PersistenceWorld probe;
    PlayAndSave(probe);
    const std::string good = *probe.folder->Read("p3_gamestate.dat");
    for (const Case& c : {
             Case{"empty", "", "Error: gamestate file is empty or corrupted"},
             Case{"truncated", good.substr(0, good.size() / 2),
                  "FAILED to load gamestate data from file"},
             Case{"one byte", good.substr(0, 1), "FAILED to load gamestate data from file"},
             Case{"wrong kind", nextLocation, "FAILED to load gamestate data from file"},
             Case{"foreign class", profile, "FAILED to load gamestate data from file"},
             Case{"garbage", std::string(4096, '\xff'), "FAILED to load gamestate data from file"},
         }) {
        SCOPED_TRACE(c.what);
        PersistenceWorld w;
        PlayAndSave(w);
        w.folder->Write("p3_gamestate.dat", c.bytes);

        w.Open("mainmenu");
        EXPECT_FALSE(w.Object("Menu/Continue/Button")->ActiveSelf());
        EXPECT_TRUE(w.Object("Menu/Continue/Disabled")->ActiveSelf());

        w.Find<NewGameOrLoadGameHandler>("Systems/Choices")->HitMainMenuButtonContinue();
        w.Find<LoadSurvivalScene>("Systems/Loader")->ContinueGoToSurvivalScene();
        ASSERT_TRUE(w.RunUntil("survival"));
        EXPECT_TRUE(w.Object("Screens/Error")->ActiveSelf());
        EXPECT_EQ(w.Find<Engine::Text>("Screens/Error/Label")->text,
                  "Error: failed to load game file");
        EXPECT_TRUE(w.Logged(c.precise));
        EXPECT_TRUE(w.Find<GameTimeTicks>("Systems/Clock")->paused);

        // Going to the background must not save the unloaded game over the damaged one.
        w.context->SendApplicationPause(true);
        w.runner.RunFrames(6);
        w.context->SendApplicationQuit();
        EXPECT_EQ(w.folder->Read("p3_gamestate.dat"), c.bytes);
    }
}

// Longer than anything the game writes: refused from its length, unread, and left as it is.
TEST(GameStateHandlerSaveFiles, ASaveFileLongerThanAnyRealOneIsRefusedUnread) {
    PersistenceWorld w;
    PlayAndSave(w);
    const auto path = w.folder->PathOf("p3_gamestate.dat");
    std::filesystem::resize_file(path, 64 << 20);  // sparse: long, and next to nothing on disk
    w.Open("mainmenu");
    EXPECT_FALSE(w.Object("Menu/Continue/Button")->ActiveSelf());
    EXPECT_TRUE(
        w.Logged("saved game cannot be read: p3_gamestate.dat is 67108864 bytes long, "
                 "more than the 65536 any such file holds"));
    EXPECT_EQ(std::filesystem::file_size(path), 64u << 20);
}

TEST(GameStateHandlerSaveFiles, ASaveWhoseLocationIsNotInItsScenarioIsNotLoaded) {
    PersistenceWorld w;
    PlayAndSave(w);
    GameStatePacket packet = GameStatePacket::Decode(*w.folder->Read("p3_gamestate.dat"));
    // The final location of another wilderness: a name of the game, but not of this scenario.
    packet.scenarioCurrentLocationName = "Logging Road";
    const std::string moved = packet.Encode();
    w.folder->Write("p3_gamestate.dat", moved);
    // As another program writes it, without the manifest that would tell it from the set.
    w.folder->Delete(SaveSet::ManifestName(3));

    w.Open("mainmenu");
    w.Find<NewGameOrLoadGameHandler>("Systems/Choices")->HitMainMenuButtonContinue();
    w.Find<LoadSurvivalScene>("Systems/Loader")->ContinueGoToSurvivalScene();
    ASSERT_TRUE(w.RunUntil("survival"));
    auto* handler = w.Find<GameStateHandler>("Systems/GameState");
    EXPECT_EQ(handler->playState, GameStateHandler::GAMESTATE_INIT);
    EXPECT_TRUE(w.Object("Screens/Error")->ActiveSelf());
    EXPECT_EQ(w.Find<Engine::Text>("Screens/Error/Label")->text, "Error: failed to load game file");
    EXPECT_TRUE(w.Logged("not valid scenario location: 1004"));
    EXPECT_TRUE(w.Find<GameTimeTicks>("Systems/Clock")->paused);
    w.context->SendApplicationPause(true);
    w.runner.RunFrames(6);
    EXPECT_EQ(w.folder->Read("p3_gamestate.dat"), moved);
}

TEST(GameStateHandlerSaveFiles, ADamagedCounterFileStopsTheLoadAndNothingOverwritesIt) {
    for (const std::string& bytes :
         {std::string(), std::string("\x00\x01\x00", 3), SaveFixture::Read("p1_gamestate.dat")}) {
        PersistenceWorld w;
        PlayAndSave(w);
        w.folder->Write("p3_multipleremaining.dat", bytes);
        const auto state = w.folder->Read("p3_gamestate.dat");
        w.Open("mainmenu");
        w.Find<NewGameOrLoadGameHandler>("Systems/Choices")->HitMainMenuButtonContinue();
        w.Find<LoadSurvivalScene>("Systems/Loader")->ContinueGoToSurvivalScene();
        ASSERT_TRUE(w.RunUntil("survival"));
        EXPECT_TRUE(w.Object("Screens/Error")->ActiveSelf());
        EXPECT_EQ(w.Find<Engine::Text>("Screens/Error/Label")->text,
                  "Error: failed to load game file");
        EXPECT_EQ(w.Find<GameStateHandler>("Systems/GameState")->playState, 0);
        w.context->SendApplicationPause(true);
        w.runner.RunFrames(6);
        EXPECT_EQ(w.folder->Read("p3_multipleremaining.dat"), bytes);
        EXPECT_EQ(w.folder->Read("p3_gamestate.dat"), state);
    }
}

TEST(GameStateHandlerSaveFiles, AFailedWriteEndsTheSaveClearsTheFlagAndKeepsTheOldFile) {
    PersistenceWorld w;
    PlayAndSave(w);
    auto* handler = w.Find<GameStateHandler>("Systems/GameState");
    const auto before = w.folder->Read("p3_gamestate.dat");
    // A directory where the temporary file of the write must go makes the write fail.
    const auto blocker = w.folder->Root() / SaveSet::STAGING_FOLDER / ".p3_gamestate.dat.writing";
    std::filesystem::create_directories(blocker);
    handler->TrySaveGame();
    w.runner.RunFrames(6);
    EXPECT_FALSE(handler->isSavingGame);
    EXPECT_EQ(w.folder->Read("p3_gamestate.dat"), before);
    std::filesystem::remove(blocker);
    handler->TrySaveGame();
    EXPECT_TRUE(handler->isSavingGame);
    w.runner.RunFrames(6);
    EXPECT_FALSE(handler->isSavingGame);
}

TEST(GameStateHandlerSaveFiles, TwoRequestsInOneFrameStartOneSave) {
    PersistenceWorld w;
    PlayAndSave(w);
    auto* handler = w.Find<GameStateHandler>("Systems/GameState");
    const auto moment = [&w] { return SaveSet::Check(*w.folder, 3).moment; };
    const auto before = moment();
    handler->TrySaveGame();
    handler->TrySaveGame();
    EXPECT_TRUE(w.Logged("...already saving game, so let's not doublesave"));
    w.runner.RunFrames(5);
    EXPECT_EQ(moment(), before + 1);
    // The refused one is made once the first is done, from the game as it is then.
    for (int frame = 0; frame < 20 && handler->isSavingGame; ++frame) {
        w.runner.RunFrame();
    }
    EXPECT_FALSE(handler->isSavingGame);
    EXPECT_EQ(moment(), before + 2);
}

}  // namespace

namespace {

// A scene left while its save is still under way (the end screen's way back to the menu, say)
// writes the rest of the save before it goes, so the ended game is never lost.
TEST(GameStateHandlerSaveFiles, ASaveUnderWayWhenTheSceneGoesIsFinishedFirst) {
    PersistenceWorld w;
    PlayAndSave(w);
    for (const char* name :
         {"p3_gamestate.dat", "p3_multipleremaining.dat", "p3_nextlocation.dat"}) {
        w.folder->Delete(name);
    }
    auto* handler = w.Find<GameStateHandler>("Systems/GameState");
    handler->TrySaveGame();
    w.runner.RunFrames(2);  // the first file or two, not the third
    w.manager->LoadScene("mainmenu");
    ASSERT_TRUE(w.RunUntil("mainmenu"));
    for (const char* name :
         {"p3_gamestate.dat", "p3_multipleremaining.dat", "p3_nextlocation.dat"}) {
        EXPECT_TRUE(w.folder->Exists(name)) << name;
    }
}

}  // namespace
