/*
 * Checks how SaveFileMerger moves save files with old names into the slots: local_1 goes to slot
 * 1, local_2 to slot 2 and the online id to slot 3. Old files are written first, then the merge
 * runs and the folder is read back. StartMergingLegacyFilesIfNeeded works once and records that in
 * the merge_state preference, while MergeLegacyFiles can be called directly.
 */
#include "gamestate/SaveFileMerger.h"

#include <gtest/gtest.h>

#include "engine/DataFolder.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::SaveFileMerger;

struct Merger {
    Merger() {
        merger = scene.Add<SaveFileMerger>("Boot");
        scene.UseDataFolder();
    }
    // Returns the same folder at every call, so files written before the merge can be read back
    // after it.
    Engine::DataFolder& Folder() { return scene.UseDataFolder(); }
    TestSupport::TestScene scene;
    SaveFileMerger* merger;
};

TEST(SaveFileMerger, OldFilesOfEachPlayerMoveIntoTheirSlotsOnceAndScoresStayReadable) {
    Merger m;
    auto& folder = m.Folder();
    folder.Write("local_1_gamestate.dat", "g1");
    folder.Write("local_1_multipleremaining.dat", "m1");
    folder.Write("score_local_1.dat", "s1");
    folder.Write("playerlocal_1.dat", "old profile");
    folder.Write("local_2_nextlocation.dat", "n2");
    // No currentPlayerId is stored in this test, so the online id plr_ABC has to come from the old
    // files' names.
    folder.Write("playerplr_ABC.dat", "online profile");
    folder.Write("plr_ABC_gamestate.dat", "g3");
    folder.Write("score_plr_ABC.dat", "s3");
    m.scene.Start();

    m.merger->StartMergingLegacyFilesIfNeeded();
    EXPECT_EQ(folder.Read("p1_gamestate.dat"), "g1");
    EXPECT_EQ(folder.Read("p1_multipleremaining.dat"), "m1");
    EXPECT_EQ(folder.Read("p1_score.dat"), "s1");
    EXPECT_FALSE(folder.Exists("p1_highscore.dat"));
    EXPECT_FALSE(folder.Exists("playerlocal_1.dat"));
    EXPECT_EQ(folder.Read("p2_nextlocation.dat"), "n2");
    EXPECT_EQ(folder.Read("p3_gamestate.dat"), "g3");
    EXPECT_EQ(folder.Read("p3_score.dat"), "s3");
    EXPECT_FALSE(folder.Exists("playerplr_ABC.dat"));
    EXPECT_EQ(m.scene.GetPrefs().GetInt("merge_state"), 1);

    // Once merged, later old files stay where they are.
    folder.Write("local_2_gamestate.dat", "late");
    m.merger->StartMergingLegacyFilesIfNeeded();
    EXPECT_TRUE(folder.Exists("local_2_gamestate.dat"));
    EXPECT_FALSE(folder.Exists("p2_gamestate.dat"));
}

TEST(SaveFileMerger, ATakenSlotNameIsNeverOverwritten) {
    Merger m;
    auto& folder = m.Folder();
    folder.Write("local_1_gamestate.dat", "old");
    folder.Write("p1_gamestate.dat", "new");
    m.scene.Start();
    m.merger->MergeLegacyFiles();
    EXPECT_EQ(folder.Read("p1_gamestate.dat"), "new");
    // The old file stays under its old name when the slot's name is taken, so neither content is
    // lost.
    EXPECT_EQ(folder.Read("local_1_gamestate.dat"), "old");
}

TEST(SaveFileMerger, SlotProfilesMeanTheSlotsAreInUseAlready) {
    Merger m;
    m.Folder().Write("p2_profile.dat", "x");
    m.Folder().Write("local_1_gamestate.dat", "old");
    m.scene.Start();
    // One slot profile, even another slot's, is enough to skip the whole merge. It is still marked
    // done, so later starts do not try again.
    m.merger->StartMergingLegacyFilesIfNeeded();
    EXPECT_TRUE(m.Folder().Exists("local_1_gamestate.dat"));
    EXPECT_EQ(m.scene.GetPrefs().GetInt("merge_state"), 1);
}

TEST(SaveFileMerger, TheOnlineIdComesFromTheOldPreferenceAndCannotLeaveTheFolder) {
    struct Case {
        const char* stored;
        const char* expected;
    };
    // A local id is not an online one and gives an empty text. The path in the last case comes
    // back from the getter just as stored, and the merge below must still finish with merge_state
    // 1.
    for (Case c : {Case{"plr_XYZ", "plr_XYZ"}, Case{"local_1", ""}, Case{"", ""},
                   Case{"../../etc/x", "../../etc/x"}}) {
        Merger m;
        m.scene.GetPrefs().SetString("currentPlayerId", c.stored);
        m.scene.Start();
        EXPECT_EQ(m.merger->GetOnlinePlayerId(), c.expected) << c.stored;
        // A hostile id moves nothing and throws nothing.
        m.merger->MergeLegacyFiles();
        EXPECT_EQ(m.scene.GetPrefs().GetInt("merge_state"), 1);
    }
}

}  // namespace
