// A slot whose saved game cannot be loaded is said so on the main menu, which offers the newest
// backup that loads; the restored game continues, and the damaged files are kept aside.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameTimeTicks.h"
#include "core/MultipleRemaining.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/GameStatePacket.h"
#include "gamestate/LoadSurvivalScene.h"
#include "gamestate/NewGameOrLoadGameHandler.h"
#include "gamestate/OfferSaveRestore.h"
#include "gamestate/PersistenceWorld.h"
#include "gamestate/SaveBackups.h"
#include "gamestate/SaveRestore.h"
#include "gamestate/SaveSet.h"

namespace {

using namespace TarnwickGame;
using GamestateTests::PersistenceWorld;
namespace fs = std::filesystem;

class SaveRestoreTest : public ::testing::Test {
protected:
    PersistenceWorld w;

    void StartGame() { w.StartSurvivorGame(); }
    void SaveOnDay(int day) {
        w.Find<MultipleRemaining>("Gear/Stats/Days")->SetRemainingCountTo(day);
        w.SaveNow();
    }
    void Continue() {
        w.Find<NewGameOrLoadGameHandler>("Systems/Choices")->HitMainMenuButtonContinue();
        w.Find<LoadSurvivalScene>("Systems/Loader")->ContinueGoToSurvivalScene();
        ASSERT_TRUE(w.RunUntil("survival"));
    }
    std::string ShownState() { return w.Find<Engine::Text>("Menu/Continue/Info")->text; }
};

TEST_F(SaveRestoreTest, ADamagedGameStateOffersTheNewestBackupAndTheRestoredGameGoesOn) {
    StartGame();
    SaveOnDay(3);
    SaveOnDay(4);
    // Replaced by something that is no save at all, as a broken disk or another program would.
    w.folder->Write("p3_gamestate.dat", std::string(300, '\x7f'));

    w.Open("mainmenu");
    EXPECT_TRUE(w.Object("Menu/Continue/Disabled")->ActiveSelf());
    ASSERT_TRUE(w.Object("Menu/Restore")->ActiveSelf());
    const std::string offer = w.Find<Engine::Text>("Menu/Restore/Label")->text;
    EXPECT_EQ(offer.rfind("恢复第 4 天的存档（", 0), 0u) << offer;

    w.Find<OfferSaveRestore>("Menu/RestoreOffer")->Restore();
    EXPECT_FALSE(w.Object("Menu/Restore")->ActiveSelf());
    EXPECT_TRUE(w.Object("Menu/Continue/Button")->ActiveSelf());
    EXPECT_NE(ShownState().find("天 4"), std::string::npos) << ShownState();
    EXPECT_EQ(SaveSet::Check(*w.folder, 3).state, SaveSet::State::Whole);

    // The damaged file is kept, under the slot's name, in a folder of its own.
    const fs::path damaged = w.folder->Root() / SaveRestore::DAMAGED_FOLDER;
    ASSERT_TRUE(fs::is_directory(damaged));
    const auto aside = fs::directory_iterator(damaged)->path();
    EXPECT_NE(aside.filename().string().find("-p3"), std::string::npos);
    EXPECT_EQ(Engine::DataFolder(aside).Read("p3_gamestate.dat"), std::string(300, '\x7f'));

    Continue();
    auto* handler = w.Find<GameStateHandler>("Systems/GameState");
    EXPECT_TRUE(handler->GetIsGameStatePlaying());
    EXPECT_FALSE(w.Object("Screens/Error")->ActiveSelf());
    EXPECT_EQ(w.Find<MultipleRemaining>("Gear/Stats/Days")->GetRemainingCount(), 4);
    SaveOnDay(5);
    EXPECT_EQ(GameStatePacket::Decode(*w.folder->Read("p3_gamestate.dat")).daysSurvived, 5);
}

TEST_F(SaveRestoreTest, AMixedSlotIsNotLoadedAndOffersItsBackup) {
    StartGame();
    SaveOnDay(3);
    const auto dayThreeCounters = w.folder->Read("p3_multipleremaining.dat");
    SaveOnDay(4);
    const auto moment = SaveSet::Check(*w.folder, 3).moment;
    // Day 4's game state beside day 3's counters: each file whole, the slot of two moments.
    w.folder->Write("p3_multipleremaining.dat", *dayThreeCounters);

    w.Open("mainmenu");
    EXPECT_TRUE(w.Object("Menu/Continue/Disabled")->ActiveSelf());
    EXPECT_TRUE(w.Object("Menu/Restore")->ActiveSelf());
    Continue();
    EXPECT_TRUE(w.Object("Screens/Error")->ActiveSelf());
    EXPECT_TRUE(w.Logged(
        "the saved game is mixed: p3_multipleremaining.dat is not the file of the save of moment " +
        std::to_string(moment)));
    EXPECT_EQ(w.Find<GameStateHandler>("Systems/GameState")->playState,
              GameStateHandler::GAMESTATE_INIT);
}

TEST_F(SaveRestoreTest, WithoutABackupThatLoadsNothingIsOffered) {
    StartGame();
    SaveOnDay(3);
    w.folder->Write("p3_gamestate.dat", "");
    // Every backup shares the slot's fault.
    for (const auto& backup : SaveBackups::List(*w.folder, 3)) {
        Engine::DataFolder(backup.folder).Write("p3_gamestate.dat", "");
    }
    w.Open("mainmenu");
    EXPECT_FALSE(w.Object("Menu/Restore")->ActiveSelf());
    EXPECT_TRUE(w.Object("Menu/Continue/Disabled")->ActiveSelf());
}

TEST_F(SaveRestoreTest, AWholeSlotOffersNoRestore) {
    StartGame();
    SaveOnDay(3);
    w.Open("mainmenu");
    EXPECT_FALSE(w.Object("Menu/Restore")->ActiveSelf());
    EXPECT_TRUE(w.Object("Menu/Continue/Button")->ActiveSelf());
}

TEST_F(SaveRestoreTest, AnActionThatPassesTimeIsSavedOnceItsTimeIsSpent) {
    StartGame();
    SaveOnDay(3);
    const auto moment = [this] { return SaveSet::Check(*w.folder, 3).moment; };
    const auto before = moment();
    auto* clock = w.Find<GameTimeTicks>("Systems/Clock");
    // Two hours, spent at half an hour a frame.
    clock->increaseFastForwardMinutes(120);
    w.runner.RunFrames(2);
    EXPECT_EQ(moment(), before);
    w.runner.RunFrames(12);
    EXPECT_EQ(moment(), before + 1);
    // Nothing more to spend, nothing more to save.
    w.runner.RunFrames(12);
    EXPECT_EQ(moment(), before + 1);
}

TEST_F(SaveRestoreTest, ADataFolderThatCannotBeWrittenIsSaidOnTheMainMenu) {
    // A folder where the check's temporary file must go: the write fails as on a read-only disk.
    fs::create_directories(w.folder->Root() / ".tarnwick-write-check.writing");
    w.manager->LoadScene("boot");
    ASSERT_TRUE(w.RunUntil("mainmenu"));
    EXPECT_TRUE(w.Object("Menu/Unwritable/Banner")->ActiveSelf());
    EXPECT_EQ(
        w.Find<Engine::Text>("Menu/Unwritable/Banner/Text")->text.rfind("数据文件夹无法写入", 0),
        0u);
}

TEST_F(SaveRestoreTest, AWritableDataFolderShowsNoNotice) {
    w.manager->LoadScene("boot");
    ASSERT_TRUE(w.RunUntil("mainmenu"));
    EXPECT_FALSE(w.Object("Menu/Unwritable/Banner")->ActiveSelf());
    EXPECT_FALSE(w.folder->Exists("tarnwick-write-check"));
}

}  // namespace
