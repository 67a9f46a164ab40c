// The content as committed: it passes tarnwick check without a warning, and every file is in the
// canonical form that tarnwick fmt writes, so that a hand edit shows as the lines it changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/AppOptions.h"
#include "app/ContentCheck.h"
#include "app/SceneFormatter.h"
#include "support/Files.h"
#include "support/TempFolder.h"

namespace {

TEST(Content, PassesTheCheckWithoutWarnings) {
    const TestSupport::TempFolder data;
    Tarnwick::AppOptions options;
    options.dataDir = data.Path().string();
    options.contentDir = TARNWICK_CONTENT_DIR;
    options.quiet = true;
    auto context = Tarnwick::MakeGameContext(options);
    std::ostringstream out;
    EXPECT_EQ(
        Tarnwick::RunContentCheck(*context, TARNWICK_CONTENT_DIR, out, Tarnwick::DefaultChecks()),
        0);
    EXPECT_EQ(out.str().find("warning"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("content is clean"), std::string::npos) << out.str();
}

TEST(Content, IsInCanonicalForm) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TARNWICK_CONTENT_DIR)) {
        if (entry.path().extension() != ".jsonc") {
            continue;
        }
        const std::string text = TestSupport::ReadFile(entry.path());
        const auto formatted = Tarnwick::SceneFormatter::Format(text);
        ASSERT_TRUE(formatted.ok) << entry.path() << ":" << formatted.line << ": "
                                  << formatted.error;
        EXPECT_TRUE(formatted.text == text)
            << entry.path() << " is not canonical: run tarnwick fmt";
    }
}

}  // namespace
