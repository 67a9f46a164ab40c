#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/Files.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A process killed during a write leaves the write's hidden temporary file; the next start
// removes those and nothing else.
TEST(MakeGameContext, RemovesWhatUnfinishedWritesLeftAndNothingElse) {
    const TestSupport::TempFolder data;
    const fs::path root = data.Path();
    for (const char* name : {".p1_gamestate.dat.writing", ".p2_profile.dat.writing",
                             "p1_gamestate.dat", ".hidden", "p1_gamestate.dat.writing"}) {
        TestSupport::WriteFile(root / name, "bytes");
    }
    fs::create_directory(root / ".folder.writing");
    Tarnwick::AppOptions options;
    options.dataDir = root.string();
    options.quiet = true;
    auto context = Tarnwick::MakeGameContext(options);
    for (const char* gone : {".p1_gamestate.dat.writing", ".p2_profile.dat.writing"}) {
        EXPECT_FALSE(fs::exists(root / gone)) << gone;
    }
    for (const char* kept :
         {"p1_gamestate.dat", ".hidden", "p1_gamestate.dat.writing", ".folder.writing"}) {
        EXPECT_TRUE(fs::exists(root / kept)) << kept;
    }
}

}  // namespace
