/*
 * Checks that preferences kept in prefs.json come back in a second Prefs object, which plays the
 * next start of the game. A change normally reaches the file at once; after WriteLater the first
 * change hands over one call, and the changes that follow wait for that call or for the
 * destructor. Damaged files, blocked saves and a process killed while writing must still leave
 * preferences that can be read. The fixture collects log messages that are not Info, and the tests
 * use that list to see whether trouble was reported.
 */
#include "engine/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "support/TempFolder.h"

namespace {

class PrefsTest : public ::testing::Test {
protected:
    PrefsTest() {
        log.SetEchoToStandardError(false);
        // The listener writes to a member of the fixture, which is already built when the
        // constructor body runs. An unexpected warning thus fails the tests that want an empty
        // list.
        log.AddListener([this](const Engine::LogLine& line) {
            if (line.level != Engine::LogLevel::Info) {
                problems.push_back(line.message);
            }
        });
    }
    // The preferences as the next start of the game reads them.
    Engine::Prefs Reopened() { return Engine::Prefs(folder, log); }

    // The order of these members matters: the temporary folder is made before the DataFolder that
    // is given its path, and goes away after it.
    TestSupport::TempFolder temp;
    Engine::DataFolder folder{temp.Path()};
    Engine::Log log;
    std::vector<std::string> problems;
};

TEST_F(PrefsTest, IntsAndStringsSurviveARestart) {
    {
        Engine::Prefs prefs(folder, log);
        EXPECT_FALSE(prefs.HasKey("starting_difficulty"));
        EXPECT_EQ(prefs.GetInt("current_player_profile_id", 3), 3);
        prefs.SetInt("starting_difficulty", 20);
        prefs.SetInt("new_game_scenarioid", -1004);
        prefs.SetString("player_startgear_one", "打火机");
        prefs.SetString("currentPlayerId", "");
    }
    Engine::Prefs prefs = Reopened();
    EXPECT_EQ(prefs.GetInt("starting_difficulty"), 20);
    EXPECT_EQ(prefs.GetInt("new_game_scenarioid"), -1004);
    EXPECT_EQ(prefs.GetString("player_startgear_one"), "打火机");
    // An empty text is a value, not a missing key, so the default "none" on the next line is not
    // used.
    EXPECT_TRUE(prefs.HasKey("currentPlayerId"));
    EXPECT_EQ(prefs.GetString("currentPlayerId", "none"), "");
    EXPECT_TRUE(problems.empty());
}

TEST_F(PrefsTest, AKeyHoldsOneKindAndTheOtherKindReadsAsTheDefault) {
    Engine::Prefs prefs(folder, log);
    prefs.SetInt("save_game_exists", 1);
    EXPECT_EQ(prefs.GetString("save_game_exists", "no"), "no");
    // Replaces the number under the same key. The text "1" is not converted when asked for as a
    // number, so the next line gets its default of -1.
    prefs.SetString("save_game_exists", "1");
    EXPECT_EQ(prefs.GetInt("save_game_exists", -1), -1);
    EXPECT_EQ(Reopened().GetString("save_game_exists"), "1");
}

TEST_F(PrefsTest, DeletingAKeyAndEverything) {
    {
        Engine::Prefs prefs(folder, log);
        prefs.SetInt("merge_state", 1);
        prefs.SetInt("settings_vibrate", 0);
        prefs.DeleteKey("merge_state");
        // Deleting a key that was never set is allowed and has no effect on the others.
        prefs.DeleteKey("never_set");
    }
    {
        Engine::Prefs prefs = Reopened();
        EXPECT_FALSE(prefs.HasKey("merge_state"));
        EXPECT_TRUE(prefs.HasKey("settings_vibrate"));
        prefs.DeleteAll();
    }
    EXPECT_FALSE(Reopened().HasKey("settings_vibrate"));
}

TEST_F(PrefsTest, ADamagedFileGivesEmptyPreferencesAWarningAndIsKeptAside) {
    // Text that is good JSON still counts as damaged unless it is an object of texts and whole
    // numbers that fit an int; 4294967296 is 2 to the power 32 and does not. One bad entry rejects
    // the whole file: in the case of the fraction, the good "a": 1 is dropped too.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"cut off", "{\"starting_difficulty\": 2"},
        {"not json", "garbage \x01\x02"},
        {"empty", ""},
        {"a list", "[1, 2]"},
        {"a fraction", "{\"a\": 1, \"b\": 1.5}"},
        {"a nested object", "{\"a\": {\"b\": 1}}"},
        {"out of range", "{\"a\": 4294967296}"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        problems.clear();
        // Removes what the case before left behind, so the checks below can only see the file set
        // aside in this round.
        folder.Delete("prefs.json.bad");
        folder.Write("prefs.json", text);
        Engine::Prefs prefs = Reopened();
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_FALSE(prefs.HasKey("starting_difficulty"));
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find("prefs.json.bad"), std::string::npos) << problems[0];
        EXPECT_EQ(folder.Read("prefs.json.bad"), text) << "the damaged file is kept whole";
        // The damaged file is moved, not copied, so a further start would find no file and begin
        // empty.
        EXPECT_FALSE(folder.Exists("prefs.json"));
        // Play goes on: the next change starts a good file and leaves the damaged one alone.
        prefs.SetInt("starting_difficulty", 10);
        EXPECT_EQ(Reopened().GetInt("starting_difficulty"), 10);
        EXPECT_EQ(folder.Read("prefs.json.bad"), text);
    }
}

TEST_F(PrefsTest, TextThatIsNotUtf8IsStoredNotThrown) {
    {
        Engine::Prefs prefs(folder, log);
        // The byte 0xff cannot occur in UTF-8. The test asks that the key survives and that the
        // other value in the same file is unharmed; which text comes back is left open.
        prefs.SetString("online_player_name", "bad \xff byte");
        prefs.SetInt("settings_vibrate", 1);
    }
    Engine::Prefs prefs = Reopened();
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(prefs.GetInt("settings_vibrate"), 1);
    EXPECT_TRUE(prefs.HasKey("online_player_name"));
}

TEST_F(PrefsTest, AFailedSaveIsLoggedAndKeepsTheValuesForThisRun) {
    Engine::Prefs prefs(folder, log);
    prefs.SetInt("settings_vibrate", 1);
    // A save is first written to a file of this name beside prefs.json. A directory in its place
    // cannot be opened as a file, so prefs.json keeps the 1 while the object in memory holds 0.
    std::filesystem::create_directory(temp.Path() / ".prefs.json.writing");  // blocks the write
    prefs.SetInt("settings_vibrate", 0);
    EXPECT_EQ(prefs.GetInt("settings_vibrate"), 0);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("not saved"), std::string::npos) << problems[0];
    EXPECT_EQ(Reopened().GetInt("settings_vibrate"), 1) << "the file on disk is still whole";
}

// Preferences written in a loop by a process that is killed at random moments always read back
// whole, with no warning.
TEST_F(PrefsTest, AWriteKilledAtAnyMomentLeavesWholePreferences) {
    {
        Engine::Prefs prefs(folder, log);
        // About 40,000 characters of padding make each write take longer, so that a kill is more
        // likely to land inside one.
        for (int k = 0; k < 200; ++k) {
            prefs.SetString("padding_" + std::to_string(k), std::string(200, 'p'));
        }
        prefs.SetInt("counter", 0);
    }
    // The fixed seed repeats the same draws in every run; the delays still vary, as they scale
    // with the measured time of a write.
    std::mt19937 pick(7);
    int last = 0;
    for (int round = 0; round < 40; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this branch: it loops until it is killed, so it runs neither the
        // rest of the test nor the destructors, which would remove the folder the parent still
        // uses.
        if (child == 0) {
            Engine::Prefs prefs(folder, log);
            const auto begin = std::chrono::steady_clock::now();
            prefs.SetInt("counter", prefs.GetInt("counter") + 1);
            // Tells the parent how long one write took, then goes on writing until killed.
            const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
                                  std::chrono::steady_clock::now() - begin)
                                  .count();
            (void)!write(ready[1], &took, sizeof took);
            // The counter only grows, which lets the parent compare it with the round before.
            for (int i = prefs.GetInt("counter") + 1;; ++i) {
                prefs.SetInt("counter", i);
            }
        }
        long oneWrite = 0;
        // Blocks until the child has finished one whole write, so every round adds at least one to
        // the counter before the kill.
        ASSERT_EQ(read(ready[0], &oneWrite, sizeof oneWrite),
                  static_cast<ssize_t>(sizeof oneWrite));
        close(ready[0]);
        close(ready[1]);
        // Waits between nothing and about three writes. If one write took 400 microseconds, the
        // kill comes after 0 to 1300.
        usleep(static_cast<useconds_t>(
            std::uniform_int_distribution<long>(0, 3 * oneWrite + 100)(pick)));
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that nothing writes to the folder while the
        // file is read back.
        waitpid(child, nullptr, 0);
        Engine::Prefs prefs = Reopened();
        ASSERT_TRUE(problems.empty()) << "round " << round << ": " << problems.front();
        ASSERT_TRUE(prefs.HasKey("padding_199"));
        // If the last round ended at 12, this child first wrote 13, so a smaller number would mean
        // that a finished write was lost.
        EXPECT_GE(prefs.GetInt("counter", -1), last);
        last = prefs.GetInt("counter", -1);
    }
    EXPECT_GT(last, 0);
}

}  // namespace

namespace {

// Calls handed over to be run later, as the game's end of frame runs them.
struct Later {
    std::vector<std::function<void()>> calls;
    // The function returned holds a pointer to this object, so a Later must outlive the Prefs that
    // it is given to; the tests declare it first for that reason.
    Engine::Prefs::Later Taker() {
        return [this](std::function<void()> call) { calls.push_back(std::move(call)); };
    }
};

TEST_F(PrefsTest, WrittenLaterTheChangesUntilThenAreWrittenOnce) {
    Later later;
    Engine::Prefs prefs(folder, log);
    prefs.WriteLater(later.Taker());
    prefs.SetInt("a", 1);
    prefs.SetString("b", "two");
    prefs.DeleteKey("a");
    prefs.SetInt("c", 3);
    // Four changes, one call: while a write is pending, further changes do not ask for another.
    ASSERT_EQ(later.calls.size(), 1u);
    EXPECT_TRUE(prefs.HasUnwrittenChanges());
    EXPECT_FALSE(Reopened().HasKey("c"));
    // Writes the values as they stand now, not as they were at the first change. Key "a" was set
    // and deleted in between and never reaches the file.
    later.calls[0]();
    EXPECT_FALSE(prefs.HasUnwrittenChanges());
    Engine::Prefs reopened = Reopened();
    EXPECT_FALSE(reopened.HasKey("a"));
    EXPECT_EQ(reopened.GetString("b"), "two");
    EXPECT_EQ(reopened.GetInt("c"), 3);
    // An unchanged value asks for no write; a change after the write asks again.
    prefs.SetInt("c", 3);
    EXPECT_EQ(later.calls.size(), 1u);
    prefs.SetInt("c", 4);
    EXPECT_EQ(later.calls.size(), 2u);
}

TEST_F(PrefsTest, ChangesNotYetWrittenAreWrittenWhenThePreferencesGoAway) {
    Later later;
    {
        Engine::Prefs prefs(folder, log);
        prefs.WriteLater(later.Taker());
        // The call handed over is not run in this test, so only the destructor at the end of the
        // block can have written the 7.
        prefs.SetInt("kept", 7);
    }
    EXPECT_EQ(Reopened().GetInt("kept"), 7);
    EXPECT_TRUE(problems.empty());
}

}  // namespace

// A reader that keeps a value until the revision moves must see every change and nothing else.
TEST_F(PrefsTest, TheRevisionMovesWithEveryChangeAndOnlyThen) {
    Engine::Prefs prefs(folder, log);
    std::uint64_t seen = prefs.Revision();
    // Tells whether the revision moved since the last call and takes the new one as the base, so
    // each check covers just the lines between two calls.
    const auto moved = [&] {
        const bool changed = prefs.Revision() != seen;
        seen = prefs.Revision();
        return changed;
    };
    prefs.SetInt("volume", 3);
    EXPECT_TRUE(moved());
    prefs.SetInt("volume", 3);
    prefs.SetString("name", "");
    EXPECT_TRUE(moved()) << "a new key, even an empty one";
    prefs.SetString("name", "");
    prefs.DeleteKey("missing");
    prefs.GetInt("volume");
    prefs.HasKey("volume");
    EXPECT_FALSE(moved());
    prefs.SetString("volume", "3");
    EXPECT_TRUE(moved()) << "the same text as another kind";
    prefs.DeleteKey("volume");
    EXPECT_TRUE(moved());
    // The key "name" is still there, so this call does have something to remove.
    prefs.DeleteAll();
    EXPECT_TRUE(moved());

    // Read again from the file, the same values come with a revision of their own.
    Engine::Prefs again = Reopened();
    // A value cached from one object is therefore not taken as current for another one that read
    // the same file.
    EXPECT_NE(again.Revision(), prefs.Revision());
}
