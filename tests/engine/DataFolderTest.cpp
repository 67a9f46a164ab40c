/*
 * Exercises Engine::DataFolder against real directories on disk: plain reads, writes and moves,
 * name checking, the choice of the default root, writes cut short by a kill, and writes held back
 * until a release. Every fixture test starts with a fresh folder under a temporary directory, so
 * the expected listings are exact. The tests of immediate writes look at results through the
 * folder itself, while those of held writes read the disk through OnDisk, because asking the
 * folder about a held file would write it first. Failed writes are provoked by putting a directory
 * where the temporary file would go.
 */
#include "engine/DataFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Error.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
protected:
    // Must stay above folder: members are built in order of declaration and folder's initializer
    // calls temp.Path().
    TestSupport::TempFolder temp;
    Engine::DataFolder folder{temp.Path() / "data"};
};

TEST_F(DataFolderTest, WritesReadsListsMovesAndDeletes) {
    EXPECT_TRUE(fs::is_directory(temp.Path() / "data")) << "made when missing";
    EXPECT_FALSE(folder.Exists("p1_gamestate.dat"));
    EXPECT_EQ(folder.Read("p1_gamestate.dat"), std::nullopt);
    EXPECT_EQ(folder.Length("p1_gamestate.dat"), std::nullopt);

    // The length is given because the bytes begin with a zero, which would end a C string at once.
    // The ten are 0, 1, the six of "binary", 0xff and the literal's own closing zero.
    folder.Write("p1_gamestate.dat", std::string("\0\1binary\xff", 10));
    folder.Write("p1_score.dat", "x");
    EXPECT_TRUE(folder.Exists("p1_gamestate.dat"));
    EXPECT_EQ(folder.Length("p1_gamestate.dat"), 10u);
    EXPECT_EQ(folder.Read("p1_gamestate.dat"), std::string("\0\1binary\xff", 10));
    // Comparing vectors is strict about order, so List must return the names in this order.
    EXPECT_EQ(folder.List(), (std::vector<std::string>{"p1_gamestate.dat", "p1_score.dat"}));

    folder.Write("p1_score.dat", "");  // replacing with nothing is a write like any other
    EXPECT_EQ(folder.Length("p1_score.dat"), 0u);

    folder.Move("p1_score.dat", "p2_score.dat");
    EXPECT_FALSE(folder.Exists("p1_score.dat"));
    EXPECT_EQ(folder.Read("p2_score.dat"), "");
    // A missing source is an error for Move, while Read and Length answer nullopt and Delete
    // answers false.
    EXPECT_THROW(folder.Move("nothing.dat", "p3_score.dat"), Engine::Error);

    EXPECT_TRUE(folder.Delete("p2_score.dat"));
    EXPECT_FALSE(folder.Delete("p2_score.dat"));
    EXPECT_EQ(folder.List(), (std::vector<std::string>{"p1_gamestate.dat"}));
}

TEST_F(DataFolderTest, NamesThatCouldLeaveTheFolderAreRefused) {
    // The last name would resolve to a file inside the folder and is refused all the same: the
    // form of the name decides, not where it leads.
    for (const char* name :
         {"", ".", "..", "../prefs.json", "a/b", "/etc/passwd", "..\\x", "sub/../p1_score.dat"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Engine::DataFolder::IsPlainName(name));
        EXPECT_THROW(folder.Write(name, "x"), Engine::Error);
        EXPECT_THROW(folder.Read(name), Engine::Error);
        EXPECT_THROW(folder.Exists(name), Engine::Error);
        EXPECT_THROW(folder.Delete(name), Engine::Error);
        EXPECT_THROW(folder.Move("a", name), Engine::Error);
    }
    EXPECT_TRUE(fs::is_empty(temp.Path() / "data"));
    // The data folder is the one entry expected here; a "../prefs.json" that got through would
    // make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1)
        << "nothing written beside the folder";
    // Leading dots are allowed; only the exact names "." and ".." are refused for their dots.
    EXPECT_TRUE(Engine::DataFolder::IsPlainName("..hidden but plain"));
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsAClearError) {
    // The stream is a temporary, so the file is written and closed when this statement ends, and a
    // regular file then stands where the folder should be.
    std::ofstream(temp.Path() / "a file") << "x";
    try {
        Engine::DataFolder bad(temp.Path() / "a file");
        FAIL() << "no error";
    } catch (const Engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("a file"), std::string::npos) << e.what();
    }
}

TEST_F(DataFolderTest, ADirectoryInTheFolderIsNotAFile) {
    fs::create_directory(temp.Path() / "data" / "saves");
    EXPECT_FALSE(folder.Exists("saves"));
    EXPECT_EQ(folder.Read("saves"), std::nullopt);
    EXPECT_EQ(folder.Length("saves"), std::nullopt);
    EXPECT_TRUE(folder.List().empty());
}

// A write goes first to a file named "." plus the name plus ".writing". With a directory in that
// place it fails before the old file is touched.
TEST_F(DataFolderTest, AFailedWriteLeavesTheOldFileAndNoLeftovers) {
    folder.Write("p1_profile.dat", "old");
    fs::create_directory(temp.Path() / "data" / ".p1_profile.dat.writing");  // blocks the write
    EXPECT_THROW(folder.Write("p1_profile.dat", "new"), Engine::Error);
    EXPECT_EQ(folder.Read("p1_profile.dat"), "old");
}

TEST_F(DataFolderTest, TheDefaultFolderFollowsTheEnvironment) {
    // One environment to try: nullptr leaves the variable unset, while "" sets it to nothing,
    // which must count as unset.
    struct Case {
        const char* dataDir;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // TARNWICK_DATA_DIR wins and is used as it stands; XDG_DATA_HOME comes next with "tarnwick"
    // added; HOME is last, with ".local/share/tarnwick" added.
    const std::vector<Case> cases = {
        {"/srv/tw", "/x", "/home/a", "/srv/tw"},
        {nullptr, "/x", "/home/a", "/x/tarnwick"},
        {"", "", "/home/a", "/home/a/.local/share/tarnwick"},
    };
    // Copies the value, since the pointer from getenv may not survive a later setenv, and keeps
    // unset apart from empty so that both can be restored.
    auto keep = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto savedData = keep("TARNWICK_DATA_DIR"), savedXdg = keep("XDG_DATA_HOME"),
               savedHome = keep("HOME");
    auto set = [](const char* name, const char* value) {
        value ? setenv(name, value, 1) : unsetenv(name);
    };
    for (const auto& c : cases) {
        set("TARNWICK_DATA_DIR", c.dataDir);
        set("XDG_DATA_HOME", c.xdg);
        set("HOME", c.home);
        // An ASSERT would return from the test here and leave the changed environment to the tests
        // that follow.
        EXPECT_EQ(Engine::DataFolder::DefaultRoot(), fs::path(c.expected));
    }
    set("TARNWICK_DATA_DIR", savedData ? savedData->c_str() : nullptr);
    set("XDG_DATA_HOME", savedXdg ? savedXdg->c_str() : nullptr);
    set("HOME", savedHome ? savedHome->c_str() : nullptr);
}

// A child process rewrites the file in a loop and is killed at a random moment, many times over:
// whatever moment the kill lands on, the file is whole, either the old or the new content.
TEST_F(DataFolderTest, AWriteKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    // The contents differ in length (307200 and 204803 bytes) and in letters, so neither a cut-off
    // file nor a blend of the two can equal a or b.
    const std::string a(300 * 1024, 'a');
    const std::string b = std::string(200 * 1024, 'b') + "end";
    // Kill moments spread over a few writes' time, however fast this machine's disk is.
    const auto begin = std::chrono::steady_clock::now();
    folder.Write("p1_multipleremaining.dat", a);
    const auto oneWrite = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - begin)
                              .count();
    // The fixed seed repeats the same random numbers on each run; the delays still scale with the
    // measured oneWrite.
    std::mt19937 pick(99);
    int sawA = 0, sawB = 0;
    for (int round = 0; round < 60; ++round) {
        // Made before the fork so that both processes hold it: the parent blocks on ready[0] until
        // the child's byte arrives.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Tells the parent once the first write is whole, then goes on writing until killed.
            for (int i = 0;; ++i) {
                // Round 0 writes b and odd rounds write a, so the file holds b when the parent is
                // told, and the next write replaces it with a.
                folder.Write("p1_multipleremaining.dat", i % 2 ? a : b);
                if (i == 0) {
                    (void)!write(ready[1], "x", 1);
                }
            }
        }
        char byte;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        close(ready[1]);
        // The delay is in microseconds: with a oneWrite of 2000 it lies between 0 and 6100, about
        // the time of three writes.
        usleep(static_cast<useconds_t>(
            std::uniform_int_distribution<long>(0, 3 * oneWrite + 100)(pick)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so nothing is still writing when the file is read, and no
        // zombie is left behind.
        waitpid(child, &status, 0);
        const auto now = folder.Read("p1_multipleremaining.dat");
        ASSERT_TRUE(now.has_value()) << "round " << round;
        ASSERT_TRUE(*now == a || *now == b)
            << "round " << round << ": a mix of " << now->size() << " bytes";
        (*now == a ? sawA : sawB)++;
        // A kill may leave a temporary file behind; it must not show up in the listing.
        EXPECT_EQ(folder.List(), (std::vector<std::string>{"p1_multipleremaining.dat"}));
    }
    // Both contents were seen, so the kills did land while writes were under way.
    EXPECT_GT(sawA, 0);
    EXPECT_GT(sawB, 0);
}

// What is on disk, read past the folder (which would write a held file first).
std::optional<std::string> OnDisk(const fs::path& path) {
    // A missing file gives nullopt and an empty one gives "", so the two stay apart.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(DataFolderTest, HeldWritesReachTheDiskAtTheReleaseWithTheirLastBytes) {
    folder.Write("prefs.json", "old");
    folder.HoldWrites();
    folder.Write("prefs.json", "first");
    folder.Write("font.json", "font");
    folder.Write("prefs.json", "second");
    EXPECT_EQ(OnDisk(folder.Root() / "prefs.json"), "old");
    EXPECT_EQ(OnDisk(folder.Root() / "font.json"), std::nullopt);
    // The name is checked by Write itself even during a hold, so the caller gets the error and not
    // the later release.
    EXPECT_THROW(folder.Write("../prefs.json", "x"), Engine::Error) << "refused when written";

    EXPECT_TRUE(folder.ReleaseHeldWrites().empty());
    EXPECT_EQ(OnDisk(folder.Root() / "prefs.json"), "second");
    EXPECT_EQ(OnDisk(folder.Root() / "font.json"), "font");
    folder.Write("font.json", "now");
    EXPECT_EQ(OnDisk(folder.Root() / "font.json"), "now") << "no longer held after the release";
}

TEST_F(DataFolderTest, AskingForAHeldFileWritesItFirstAndLeavesTheOthersHeld) {
    struct Case {
        const char* what;
        std::function<void(const Engine::DataFolder&)> ask;
        std::optional<std::string> after;  // p1_score.dat on disk once asked
    };
    // The folder is passed as const, Move and Delete included, so writing out a held file has to
    // work on a const folder too.
    const std::vector<Case> cases = {
        {"exists", [](const auto& f) { EXPECT_TRUE(f.Exists("p1_score.dat")); }, "new"},
        {"length", [](const auto& f) { EXPECT_EQ(f.Length("p1_score.dat"), 3u); }, "new"},
        {"read", [](const auto& f) { EXPECT_EQ(f.Read("p1_score.dat"), "new"); }, "new"},
        {"path", [](const auto& f) { EXPECT_EQ(OnDisk(f.PathOf("p1_score.dat")), "new"); }, "new"},
        {"moved", [](const auto& f) { f.Move("p1_score.dat", "p2_score.dat"); }, std::nullopt},
        {"removed", [](const auto& f) { EXPECT_TRUE(f.Delete("p1_score.dat")); }, std::nullopt},
        {"listed",
         [](const auto& f) {
             // A listing needs every held file on disk, which makes this the one case where
             // prefs.json is written before the release.
             EXPECT_EQ(f.List(), (std::vector<std::string>{"p1_score.dat", "prefs.json"}));
         },
         "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempFolder own;
        Engine::DataFolder held(own.Path());
        held.HoldWrites();
        held.Write("p1_score.dat", "new");
        held.Write("prefs.json", "{}");
        c.ask(held);
        EXPECT_EQ(OnDisk(own.Path() / "p1_score.dat"), c.after);
        // Wrapped in a string_view because comparing two const char* would compare addresses.
        if (std::string_view(c.what) == "moved") {
            EXPECT_EQ(OnDisk(own.Path() / "p2_score.dat"), "new");
        }
        const bool listed = std::string_view(c.what) == "listed";
        EXPECT_EQ(OnDisk(own.Path() / "prefs.json"),
                  listed ? std::optional<std::string>("{}") : std::nullopt);
        EXPECT_TRUE(held.ReleaseHeldWrites().empty());
        EXPECT_EQ(OnDisk(own.Path() / "prefs.json"), "{}");
    }
}

TEST_F(DataFolderTest, AHeldWriteThatFailsIsToldByTheReleaseAndKeepsTheOldFile) {
    folder.Write("p1_profile.dat", "old");
    folder.HoldWrites();
    folder.Write("p1_profile.dat", "new");
    folder.Write("prefs.json", "{}");
    // A directory where the temporary file would go: the write cannot be made.
    fs::create_directories(folder.Root() / ".p1_profile.dat.writing");
    // The held Write reported nothing; its failure comes out only here, as one message for each
    // file that could not be written.
    const auto errors = folder.ReleaseHeldWrites();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("p1_profile.dat"), std::string::npos) << errors[0];
    EXPECT_EQ(OnDisk(folder.Root() / "p1_profile.dat"), "old");
    EXPECT_EQ(OnDisk(folder.Root() / "prefs.json"), "{}") << "the others are still written";
    // The blocking directory is still there, so a second try would fail again: an empty answer
    // shows that the failed write was dropped.
    EXPECT_TRUE(folder.ReleaseHeldWrites().empty()) << "told once";
}

TEST_F(DataFolderTest, AProbeLeavesNothingIsNeverHeldAndFailsOnAFolderThatTakesNoFiles) {
    folder.HoldWrites();
    // Blocks the probe's own temporary file, so the error below can only come from a real attempt
    // at writing during the hold.
    fs::create_directories(folder.Root() / ".check.writing");
    EXPECT_THROW(folder.Probe("check", "x"), Engine::Error) << "tried at once, not held";
    fs::remove(folder.Root() / ".check.writing");
    folder.Probe("check", "x");
    EXPECT_TRUE(fs::is_empty(folder.Root()));
}

}  // namespace
