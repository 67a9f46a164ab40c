/*
 * Checks that the scratch folder follows TMPDIR and is still a writable directory when that is
 * unset or empty, with a scoped guard around each change to the process-wide variable.
 */
#include "sim/ScratchFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/TempFolder.h"

namespace {

// Sets TMPDIR (or clears it) for one test and puts back what was there.
class TmpDirSetting {
public:
    explicit TmpDirSetting(const char* value) {
        if (const char* old = std::getenv("TMPDIR")) {
            // Copied, because setenv or unsetenv may invalidate the pointer from getenv.
            old_ = old;
        }
        if (value) {
            ::setenv("TMPDIR", value, 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }
    ~TmpDirSetting() {
        if (old_) {
            ::setenv("TMPDIR", old_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }

private:
    // Empty if TMPDIR was unset, which differs from set to "".
    std::optional<std::string> old_;
};

TEST(ScratchFolderTest, TheFolderNamedByTmpDirIsTaken) {
    TestSupport::TempFolder chosen;
    TmpDirSetting setting(chosen.Path().c_str());
    EXPECT_EQ(TarnwickSim::ScratchFolder(), chosen.Path());
}

TEST(ScratchFolderTest, WithoutTmpDirItIsAFolderToWriteIn) {
    // Without the cast the list's element type cannot be deduced.
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        TmpDirSetting setting(value);
        const std::filesystem::path folder = TarnwickSim::ScratchFolder();
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
        // Creating entries in a directory takes both write and search permission.
        EXPECT_EQ(::access(folder.c_str(), W_OK | X_OK), 0) << folder;
    }
}

}  // namespace
