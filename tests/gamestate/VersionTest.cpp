/*
 * Starts a scene holding a Version and checks whether the stored preferences survive, depending on
 * the version number kept among them. The preferences have to be filled before the start, since
 * that is when the comparison and any wipe take place.
 */
#include "gamestate/Version.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::Version;

TEST(Version, TextAndNumbers) {
    TestSupport::TestScene scene;
    auto* version = scene.Add<Version>("Version");
    // With the current number already stored, the start has nothing to wipe.
    scene.GetPrefs().SetInt("RESETED_SCORES_IN_VERSION", 319);
    scene.Start();
    EXPECT_EQ(version->GetVersionText(), "UPDATE 319");
    EXPECT_EQ(version->GetVersionNumber(), 319);
    EXPECT_EQ(version->GetVersionWhereScoreMustBeReseted(), 188);
}

TEST(Version, PreferencesOfAVersionBeforeTheWipeAreAllDeletedOnce) {
    struct Case {
        int stored;  // -1: no key
        bool wiped;
    };
    // The limit is 188: a stored 187 is wiped and replaced by 319, while 188 is kept and stays
    // 188.
    for (Case c : {Case{-1, true}, Case{187, true}, Case{188, false}, Case{319, false}}) {
        TestSupport::TestScene scene;
        scene.Add<Version>("Version");
        auto& prefs = scene.GetPrefs();
        // An unrelated key, whose survival tells whether the wipe happened.
        prefs.SetInt("starting_difficulty", 20);
        if (c.stored >= 0) {
            prefs.SetInt("RESETED_SCORES_IN_VERSION", c.stored);
        }
        scene.Start();
        EXPECT_EQ(scene.GetPrefs().HasKey("starting_difficulty"), !c.wiped) << c.stored;
        EXPECT_EQ(scene.ReloadPrefs().GetInt("RESETED_SCORES_IN_VERSION"),
                  c.wiped ? 319 : c.stored);
    }
}

TEST(Version, AFreshFolderHasNothingToWipeAndSaysNothing) {
    TestSupport::TestScene scene;
    std::vector<std::string> warnings;
    scene.Ctx().Logger().AddListener([&](const Engine::LogLine& line) {
        if (line.level != Engine::LogLevel::Info) {
            warnings.push_back(line.message);
        }
    });
    scene.Add<Version>("Version");
    ASSERT_FALSE(scene.GetPrefs().HasKey("RESETED_SCORES_IN_VERSION"));
    scene.Start();
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_EQ(scene.ReloadPrefs().GetInt("RESETED_SCORES_IN_VERSION"), 319);
}

}  // namespace
