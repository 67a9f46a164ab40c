// The last five saves of a slot are kept with the slot's profile, scores and achievements, each as
// it was when its save took effect, and the oldest go first.
#include "gamestate/SaveBackups.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/DataFolder.h"
#include "gamestate/SaveSet.h"
#include "support/TempFolder.h"

namespace {

using TarnwickGame::SaveBackups;
using TarnwickGame::SaveSet;
namespace fs = std::filesystem;

// Runs the backups against a data folder in a temporary directory. The folder is built from temp's
// path, so temp must stay declared first.
class SaveBackupsTest : public ::testing::Test {
protected:
    TestSupport::TempFolder temp;
    Engine::DataFolder folder{temp.Path()};

    // Makes one complete save of a slot: stage every game file, commit, pass Commit's result to
    // Keep, then prune. Keep must follow Commit, or the backup would not hold the new files. Each
    // file contains its own name and the tag, as in "p3_gamestate.dat 1", so a backup shows which
    // save it came from.
    void Save(int slot, const std::string& tag) {
        SaveSet set(folder, slot);
        for (const std::string& name : SaveSet::GameFileNames(slot)) {
            set.Stage(name, name + " " + tag);
        }
        SaveBackups::Keep(folder, slot, set.Commit(0));
        SaveBackups::Prune(folder, slot, SaveBackups::KEEP);
    }
    // Keeps the order of List, which the tests expect to be newest first.
    std::vector<std::int64_t> Moments(int slot) {
        std::vector<std::int64_t> moments;
        for (const auto& backup : SaveBackups::List(folder, slot)) {
            moments.push_back(backup.moment);
        }
        return moments;
    }
};

TEST_F(SaveBackupsTest, TheNewestFiveOfEachSlotAreKept) {
    for (int i = 1; i <= 7; ++i) {
        Save(3, std::to_string(i));
    }
    // Slot 1 counts its own moments from 1, and pruning it leaves slot 3's backups alone.
    Save(1, "only");
    EXPECT_EQ(Moments(3), (std::vector<std::int64_t>{7, 6, 5, 4, 3}));
    EXPECT_EQ(Moments(1), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(SaveBackups::NewestMoment(folder, 3), 7);
}

TEST_F(SaveBackupsTest, EachBackupHoldsTheFilesAsTheyWereAtItsSave) {
    // Save does not write the profile or score, so these reach a backup only if Keep gathers them
    // too.
    folder.Write("p3_profile.dat", "profile 1");
    folder.Write("p3_score.dat", "score 1");
    Save(3, "1");
    folder.Write("p3_profile.dat", "profile 2");
    Save(3, "2");
    const auto backups = SaveBackups::List(folder, 3);
    ASSERT_EQ(backups.size(), 2u);
    const Engine::DataFolder older(backups[1].folder);
    EXPECT_EQ(older.Read("p3_gamestate.dat"), "p3_gamestate.dat 1");
    EXPECT_EQ(older.Read("p3_profile.dat"), "profile 1");
    EXPECT_EQ(older.Read("p3_score.dat"), "score 1");
    // A file the slot did not have is left out of the backup, not stored empty.
    EXPECT_FALSE(older.Exists("p3_achievements.dat"));
    const Engine::DataFolder newer(backups[0].folder);
    EXPECT_EQ(newer.Read("p3_gamestate.dat"), "p3_gamestate.dat 2");
    EXPECT_EQ(newer.Read("p3_profile.dat"), "profile 2");
    // The backup's manifest is the save's: the backup can be checked as a slot is.
    EXPECT_EQ(SaveSet::Check(newer, 3).state, SaveSet::State::Whole);
}

TEST_F(SaveBackupsTest, AHalfMadeOrHalfRemovedBackupIsRemovedAtStartAndNeverListed) {
    Save(2, "1");
    fs::create_directories(temp.Path() / SaveBackups::FOLDER / ".p2-000002.making");
    fs::create_directories(temp.Path() / SaveBackups::FOLDER / ".p2-000000.removing");
    // This name carries no moment, so it must not be listed, yet it is not among the unfinished
    // ones reported as removed.
    fs::create_directories(temp.Path() / SaveBackups::FOLDER / "p2-notamoment");
    EXPECT_EQ(Moments(2), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(SaveBackups::RemoveUnfinished(folder),
              (std::vector<std::string>{".p2-000000.removing", ".p2-000002.making"}));
    EXPECT_FALSE(fs::exists(temp.Path() / SaveBackups::FOLDER / ".p2-000002.making"));
}

TEST_F(SaveBackupsTest, MomentsGoOnFromTheBackupsWhenTheManifestIsLost) {
    Save(1, "1");
    Save(1, "2");
    // Backups 1 and 2 still tell how far the count has gone, so the next save takes 3; starting
    // over at 1 would reuse the moment of a kept backup.
    folder.Delete(SaveSet::ManifestName(1));
    Save(1, "3");
    EXPECT_EQ(Moments(1), (std::vector<std::int64_t>{3, 2, 1}));
}

}  // namespace
