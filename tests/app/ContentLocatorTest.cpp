// Where the game looks for its content: the named folder, the environment, the installation beside
// the program, and the sources only for the program in its own build folder.
#include "app/ContentLocator.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Tarnwick::ContentLocator;
using Tarnwick::ContentRequest;

// An installed tree, a build folder and a source tree side by side, each with a content folder
// of its own, and a content folder named by the player.
class ContentLocatorTest : public ::testing::Test {
protected:
    ContentLocatorTest() {
        for (const fs::path& folder : {Installed(), Source(), Named(), Build() / "tests"}) {
            fs::create_directories(folder);
        }
        fs::create_directories(Root() / "install" / "bin");
        for (const fs::path& program : {InstalledProgram(), BuildProgram()}) {
            std::ofstream(program) << "#!\n";
        }
    }

    fs::path Root() const { return temp.Path(); }
    fs::path Installed() const { return Root() / "install" / "share" / "tarnwick" / "content"; }
    fs::path InstalledProgram() const { return Root() / "install" / "bin" / "tarnwick"; }
    fs::path Build() const { return Root() / "build"; }
    fs::path BuildProgram() const { return Build() / "tarnwick"; }
    fs::path Source() const { return Root() / "source" / "content"; }
    fs::path Named() const { return Root() / "mine"; }

    ContentLocator Locator() const {
        return ContentLocator("../share/tarnwick/content", Build(), Source());
    }

    TestSupport::TempFolder temp;
};

TEST_F(ContentLocatorTest, FindsTheFirstPlaceInOrder) {
    struct Case {
        const char* what;
        std::string option;
        std::string environment;
        fs::path program;
        fs::path expected;
    };
    const Case cases[] = {
        {"--content over all", Named().string(), Source().string(), InstalledProgram(), Named()},
        {"the environment over the installation", "", Named().string(), InstalledProgram(),
         Named()},
        {"the installation beside the program", "", "", InstalledProgram(), Installed()},
        {"the sources for the program in its build folder", "", "", BuildProgram(), Source()},
        {"the build folder reached through ..", "", "", Build() / "tests" / ".." / "tarnwick",
         Source()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto found = Locator().Locate({c.option, c.environment, c.program});
        ASSERT_TRUE(found.Found()) << found.error;
        EXPECT_TRUE(fs::equivalent(found.folder, c.expected)) << found.folder;
    }
}

TEST_F(ContentLocatorTest, TheInstallationMovesWithTheProgram) {
    fs::rename(Root() / "install", Root() / "moved");
    const auto found = Locator().Locate({"", "", Root() / "moved" / "bin" / "tarnwick"});
    ASSERT_TRUE(found.Found()) << found.error;
    EXPECT_EQ(found.folder, Root() / "moved" / "share" / "tarnwick" / "content");
}

TEST_F(ContentLocatorTest, SaysWhatIsMissingAndNeverFallsBackOnTheSources) {
    fs::remove_all(Installed());
    struct Case {
        const char* what;
        ContentRequest request;
        std::string named;  // the error names this
    };
    const std::string gone = (Root() / "gone").string();
    const Case cases[] = {
        {"--content of no folder", {gone, Named().string(), InstalledProgram()}, "--content"},
        {"an environment of no folder", {"", gone, InstalledProgram()}, "TARNWICK_CONTENT_DIR"},
        // The installed program without its content must not play from a source tree.
        {"an installation without content", {"", "", InstalledProgram()}, Installed().string()},
        // Only the program itself sits in the build folder; others built there do not count.
        {"another program of the build tree",
         {"", "", Build() / "tests" / "tests_app"},
         "--content"},
        {"a program of unknown place", {"", "", ""}, "unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto found = Locator().Locate(c.request);
        EXPECT_FALSE(found.Found()) << found.folder;
        EXPECT_NE(found.error.find(c.named), std::string::npos) << found.error;
    }
}

TEST(ContentLocator, TheRunningProgramIsAFile) {
    const fs::path program = ContentLocator::RunningProgram();
    EXPECT_TRUE(fs::is_regular_file(program)) << program;
}

}  // namespace
