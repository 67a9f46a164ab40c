// A slot's game files take effect as one set: whatever moment a save is cut at, the slot reads as
// the old set or the new one once the next start has recovered it, and a slot whose files are of
// two moments is told apart from a whole one.
#include "gamestate/SaveSet.h"

#include <gtest/gtest.h>

#include <array>

#include <filesystem>
#include <functional>

#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "support/TempFolder.h"

namespace {

using TarnwickGame::SaveSet;
using State = SaveSet::State;
namespace fs = std::filesystem;

const std::string STATE = "p2_gamestate.dat";
const std::string COUNTERS = "p2_multipleremaining.dat";
const std::string PATHS = "p2_nextlocation.dat";

// A data folder of its own, with slot 2's saves.
struct SlotFolder {
    TestSupport::TempFolder temp;
    Engine::DataFolder folder{temp.Path(), Engine::DataFolder::Kind::Throwaway};

    // A whole save of moment `tag`: each file says which save it is of.
    void Save(const std::string& tag, bool withPaths = true) {
        SaveSet set(folder, 2);
        set.Stage(STATE, "state " + tag);
        set.Stage(COUNTERS, "counters " + tag);
        if (withPaths) {
            set.Stage(PATHS, "paths " + tag);
        } else {
            set.StageAbsent(PATHS);
        }
        set.Commit(100);
    }
    std::string In(const std::string& name) { return folder.Read(name).value_or("(none)"); }
    fs::path Staged(const std::string& name) {
        return temp.Path() / SaveSet::STAGING_FOLDER / name;
    }
};

class SaveSetTest : public ::testing::Test, public SlotFolder {};

TEST_F(SaveSetTest, ACommittedSetIsInPlaceWholeAndCountsItsMoment) {
    Save("a");
    Save("b");
    EXPECT_EQ(In(STATE), "state b");
    EXPECT_EQ(In(COUNTERS), "counters b");
    EXPECT_EQ(In(PATHS), "paths b");
    const SaveSet::Report report = SaveSet::Check(folder, 2);
    EXPECT_EQ(report.state, State::Whole);
    EXPECT_EQ(report.moment, 2);
    EXPECT_TRUE(fs::is_empty(temp.Path() / SaveSet::STAGING_FOLDER));
    // Another slot's files are not this slot's business.
    EXPECT_EQ(SaveSet::Check(folder, 1).state, State::NoSave);
}

TEST_F(SaveSetTest, ASetWithoutNextLocationsRemovesTheOldOne) {
    Save("a");
    Save("b", false);
    EXPECT_FALSE(folder.Exists(PATHS));
    EXPECT_EQ(SaveSet::Check(folder, 2).state, State::Whole);
}

// A save cut short at each of its steps: what the slot reads as before and after the recovery of
// the next start.
TEST_F(SaveSetTest, ASaveCutAtAnyStepRecoversToTheOldSetOrTheNew) {
    struct Case {
        const char* cutAt;
        std::function<void(SlotFolder&)> cut;
        State before;
        const char* after;  // the tag every file reads as, once recovered
    };
    const Case cases[] = {
        {"after one staged file",
         [](SlotFolder& t) { SaveSet(t.folder, 2).Stage(STATE, "state b"); }, State::Whole, "a"},
        {"after every staged file, before the manifest",
         [](SlotFolder& t) {
             SaveSet set(t.folder, 2);
             set.Stage(STATE, "state b");
             set.Stage(COUNTERS, "counters b");
             set.Stage(PATHS, "paths b");
         },
         State::Whole, "a"},
        {"after the manifest, before any file is in place",
         [](SlotFolder& t) {
             t.Save("b");
             // Put the old files back and the new ones into staging, as they were then.
             for (const auto& [name, old] :
                  {std::pair{STATE, "state a"}, std::pair{COUNTERS, "counters a"},
                   std::pair{PATHS, "paths a"}}) {
                 fs::copy_file(t.folder.PathOf(name), t.Staged(name));
                 t.folder.Write(name, old);
             }
         },
         State::Unfinished, "b"},
        {"after the first file is in place",
         [](SlotFolder& t) {
             t.Save("b");
             for (const auto& [name, old] :
                  {std::pair{COUNTERS, "counters a"}, std::pair{PATHS, "paths a"}}) {
                 fs::copy_file(t.folder.PathOf(name), t.Staged(name));
                 t.folder.Write(name, old);
             }
         },
         State::Unfinished, "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cutAt);
        SlotFolder t;
        t.Save("a");
        c.cut(t);
        EXPECT_EQ(SaveSet::Check(t.folder, 2).state, c.before);
        SaveSet::Recover(t.folder, 2);
        EXPECT_EQ(SaveSet::Check(t.folder, 2).state, State::Whole);
        EXPECT_EQ(t.In(STATE), std::string("state ") + c.after);
        EXPECT_EQ(t.In(COUNTERS), std::string("counters ") + c.after);
        EXPECT_EQ(t.In(PATHS), std::string("paths ") + c.after);
        EXPECT_TRUE(fs::is_empty(t.temp.Path() / SaveSet::STAGING_FOLDER));
    }
}

TEST_F(SaveSetTest, AFileInTheWayKeepsItsStagedFileUntilItCanBePutInPlace) {
    Save("a");
    folder.Delete(COUNTERS);
    fs::create_directories(folder.PathOf(COUNTERS) / "in the way");
    SaveSet set(folder, 2);
    set.Stage(STATE, "state b");
    set.Stage(COUNTERS, "counters b");
    set.Stage(PATHS, "paths b");
    EXPECT_THROW(set.Commit(100), Engine::Error);
    SaveSet::Recover(folder, 2);  // the manifest has taken effect: nothing of it is dropped
    EXPECT_EQ(SaveSet::Check(folder, 2).state, State::Unfinished);
    fs::remove_all(folder.PathOf(COUNTERS));
    SaveSet::Recover(folder, 2);
    EXPECT_EQ(In(COUNTERS), "counters b");
    EXPECT_EQ(SaveSet::Check(folder, 2).state, State::Whole);
}

TEST_F(SaveSetTest, AStaleNextLocationsFileOfACutSaveGoesAtRecovery) {
    Save("a");
    Save("b", false);
    folder.Write(PATHS, "paths a");  // the removal had not happened yet
    EXPECT_EQ(SaveSet::Check(folder, 2).state, State::Unfinished);
    SaveSet::Recover(folder, 2);
    EXPECT_FALSE(folder.Exists(PATHS));
}

TEST_F(SaveSetTest, FilesOfAnotherMomentOrGoneAreFaults) {
    struct Case {
        const char* what;
        std::function<void(SlotFolder&)> spoil;
        State state;
    };
    const Case cases[] = {
        {"a file replaced by another save's",
         [](SlotFolder& t) { t.folder.Write(COUNTERS, "counters a"); }, State::Mixed},
        {"a file gone", [](SlotFolder& t) { t.folder.Delete(STATE); }, State::Damaged},
        {"the manifest not one",
         [](SlotFolder& t) { t.folder.Write(SaveSet::ManifestName(2), "{\"moment\": "); },
         State::Damaged},
        {"a file in the manifest with a path",
         [](SlotFolder& t) {
             t.folder.Write(SaveSet::ManifestName(2),
                            R"({"moment":1,"savedAt":0,"files":[{"name":"../x","length":1,)"
                            R"("checksum":"0"}]})");
         },
         State::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlotFolder t;
        t.Save("a");
        t.Save("b");
        c.spoil(t);
        const SaveSet::Report report = SaveSet::Check(t.folder, 2);
        EXPECT_EQ(report.state, c.state);
        EXPECT_FALSE(report.faults.empty());
        // Recovery has nothing to finish and changes none of the files in place.
        const std::string state = t.In(STATE);
        SaveSet::Recover(t.folder, 2);
        EXPECT_EQ(t.In(STATE), state);
    }
}

TEST_F(SaveSetTest, FilesOfOlderVersionsWithoutAManifestAreTakenAsTheyAre) {
    folder.Write(STATE, "state");
    EXPECT_EQ(SaveSet::Check(folder, 2).state, State::Legacy);
    Save("a");
    EXPECT_EQ(SaveSet::Check(folder, 2).state, State::Whole);
}

TEST_F(SaveSetTest, AnAbandonedSetLeavesNothingBehind) {
    Save("a");
    SaveSet set(folder, 2);
    set.Stage(STATE, "state b");
    set.Abandon();
    EXPECT_FALSE(fs::exists(Staged(STATE)));
    EXPECT_EQ(In(STATE), "state a");
}

TEST(SaveSetManifest, ReadsBackWhatItWrote) {
    SaveSet::Manifest manifest;
    manifest.moment = 7;
    manifest.savedAt = 1766633400;
    manifest.files = {{"p1_gamestate.dat", false, 12, SaveSet::Checksum("abc")},
                      {"p1_nextlocation.dat", true, 0, ""}};
    const SaveSet::Manifest back = SaveSet::Manifest::Decode(manifest.Encode());
    EXPECT_EQ(back.moment, 7);
    EXPECT_EQ(back.savedAt, 1766633400);
    ASSERT_EQ(back.files.size(), 2u);
    EXPECT_EQ(back.files[0].checksum, SaveSet::Checksum("abc"));
    EXPECT_EQ(back.files[0].length, 12u);
    EXPECT_TRUE(back.files[1].absent);
    EXPECT_NE(SaveSet::Checksum("abc"), SaveSet::Checksum("abd"));
}

// Numbers a damaged manifest may hold instead of whole ones: each is refused as not a manifest,
// never converted (a number past the range was undefined behaviour before).
TEST(SaveSetManifest, ANumberThatIsNoWholeNumberItCanHoldIsADamagedManifest) {
    const std::string file =
        R"(, "files": [{ "name": "p1_gamestate.dat", "length": LENGTH, "checksum": "x" }] })";
    for (const auto& [moment, savedAt, length] :
         std::vector<std::array<std::string, 3>>{{"12", "1.766633e61", "1"},
                                                 {"12.5", "1766633400", "1"},
                                                 {"12", "1766633400", "-1"},
                                                 {"12", "1766633400", "1e30"},
                                                 {"18446744073709551615", "1766633400", "1"},
                                                 {"12", "\"1766633400\"", "1"}}) {
        std::string text = R"({ "moment": )" + moment + R"(, "savedAt": )" + savedAt + file;
        text.replace(text.find("LENGTH"), 6, length);
        EXPECT_THROW((void)SaveSet::Manifest::Decode(text), Engine::Error) << text;
    }
    const std::string good = R"({ "moment": 12, "savedAt": 1766633400)" + file;
    std::string whole = good;
    whole.replace(whole.find("LENGTH"), 6, "7");
    EXPECT_EQ(SaveSet::Manifest::Decode(whole).files.at(0).length, 7u);
}

}  // namespace
