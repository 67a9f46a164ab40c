/*
 * Tests the command that rewrites content files in their canonical form. Each test gets a folder
 * with a canonical file, a loosely written one, a malformed one and a text file, runs the
 * program's main function on it, and compares the exit code, both output streams and the bytes on
 * disk. Tests that need a run without errors first remove the malformed file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/Commands.h"
#include "support/Files.h"
#include "support/TempFolder.h"

namespace Tarnwick {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using TestSupport::ReadFile;
using TestSupport::WriteFile;

constexpr const char* CANONICAL = "{ \"name\": \"A\" }\n";
// The canonical form differs in layout and in key order: the name moves ahead of the components,
// and the object fits on one line.
constexpr const char* LOOSE = "{\n    \"components\": [],\n    \"name\": \"B\"\n}\n";
constexpr const char* LOOSE_FORMATTED = "{ \"name\": \"B\", \"components\": [] }\n";
constexpr const char* BROKEN = "{\n  \"name\": \"C\",\n}\n";

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A content folder with a canonical file, one to rewrite, one that cannot be read and a file
// that is not a scene file.
class FmtCommand : public ::testing::Test {
protected:
    FmtCommand() {
        WriteFile(Content() / "scenes/a.jsonc", CANONICAL);
        WriteFile(Content() / "templates/deep/b.jsonc", LOOSE);
        WriteFile(Content() / "scenes/c.jsonc", BROKEN);
        // Holds the same loose text as the template file, so formatting it by mistake would change
        // its bytes.
        WriteFile(Content() / "art/readme.txt", LOOSE);
        // Far in the past, so that a rewrite would show.
        fs::last_write_time(Content() / "scenes/a.jsonc", OLD);
    }

    fs::path Content() const { return folder_.Path() / "content"; }

    // Takes the arguments by value, because it puts the program name and the global options in
    // front of them and then points argv into the strings. The insertion must come first, as it
    // can move the strings and leave earlier pointers dangling.
    Outcome Run(std::vector<std::string> args) {
        args.insert(args.begin(),
                    {"tarnwick", "--quiet", "--data-dir", (folder_.Path() / "data").string()});
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        Outcome outcome;
        outcome.exitCode = Main(static_cast<int>(argv.size()), argv.data());
        outcome.out = ::testing::internal::GetCapturedStdout();
        outcome.err = ::testing::internal::GetCapturedStderr();
        return outcome;
    }

    // Lists files and folders relative to the content folder. The order of a directory walk is not
    // specified, so the names are sorted to make two listings comparable.
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(Content())) {
            names.push_back(entry.path().lexically_relative(Content()).generic_string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Fixed once for all tests of the class, so the time set in the constructor can later be
    // compared for equality.
    static inline const fs::file_time_type OLD =
        fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    TestSupport::TempFolder folder_;
};

TEST_F(FmtCommand, RewritesOnlyWhatChangesAndLeavesAMalformedFileAsItIs) {
    const auto before = Listing();
    const Outcome run = Run({"fmt", "--content", Content().string()});
    // One malformed file makes the exit code 1 but does not stop the others from being formatted.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(ReadFile(Content() / "templates/deep/b.jsonc"), LOOSE_FORMATTED);
    EXPECT_THAT(run.out, HasSubstr("formatted templates/deep/b.jsonc"));
    // The 3 are the two scenes and the template. The text file is not counted.
    EXPECT_THAT(run.out, HasSubstr("1 of 3 files rewritten"));
    EXPECT_EQ(ReadFile(Content() / "scenes/a.jsonc"), CANONICAL);
    // Equal bytes alone would not show this: the old time proves that the canonical file was not
    // written again with the same content.
    EXPECT_EQ(fs::last_write_time(Content() / "scenes/a.jsonc"), OLD);
    EXPECT_EQ(ReadFile(Content() / "scenes/c.jsonc"), BROKEN);
    EXPECT_THAT(run.err, HasSubstr("scenes/c.jsonc:3: a comma before '}'"));
    EXPECT_EQ(ReadFile(Content() / "art/readme.txt"), LOOSE);
    // No temporary file is left beside what was written.
    EXPECT_EQ(Listing(), before);
}

TEST_F(FmtCommand, ChangesNothingTheSecondTime) {
    fs::remove(Content() / "scenes/c.jsonc");
    // This first run rewrites the loose template, so the second one below finds both remaining
    // files canonical.
    EXPECT_EQ(Run({"fmt", "--content", Content().string()}).exitCode, 0);
    const Outcome second = Run({"fmt", "--content", Content().string()});
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_THAT(second.out, HasSubstr("0 of 2 files rewritten"));
    EXPECT_THAT(second.out, Not(HasSubstr("formatted")));
}

TEST_F(FmtCommand, CheckListsWhatIsNotCanonicalAndWritesNothing) {
    fs::remove(Content() / "scenes/c.jsonc");
    const Outcome run = Run({"fmt", "--check", "--content", Content().string()});
    // With --check, a file that needs formatting is itself a failure, whereas a plain run that
    // rewrites it ends with 0.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.out, HasSubstr("not canonical: templates/deep/b.jsonc"));
    EXPECT_THAT(run.out, Not(HasSubstr("scenes/a.jsonc")));
    EXPECT_EQ(ReadFile(Content() / "templates/deep/b.jsonc"), LOOSE);

    // Just the canonical scene is left now, hence 0 of 1.
    fs::remove(Content() / "templates/deep/b.jsonc");
    const Outcome clean = Run({"fmt", "--check", "--content", Content().string()});
    EXPECT_EQ(clean.exitCode, 0) << clean.out;
    EXPECT_THAT(clean.out, HasSubstr("0 of 1 files not in canonical form"));
}

TEST_F(FmtCommand, FormatsOnlyTheFilesNamed) {
    const std::string named = (Content() / "templates/deep/b.jsonc").string();
    const Outcome run = Run({"fmt", named});
    // The malformed scene would have made this 1, so the 0 shows that the rest of the folder was
    // not read. No content folder is named either.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile(named), LOOSE_FORMATTED);
    EXPECT_EQ(ReadFile(Content() / "scenes/c.jsonc"), BROKEN);
    EXPECT_THAT(run.out, HasSubstr("1 of 1 files rewritten"));
}

}  // namespace
}  // namespace Tarnwick
