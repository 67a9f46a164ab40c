/*
 * Checks that SceneHandler asks the scene manager for the survival scene and that the change
 * happens in later frames, not during the call. The fixture writes a minimal scene file to a
 * temporary folder and gives the context a manager reading from it.
 */
#include "core/SceneHandler.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Error.h"
#include "engine/SceneManager.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"

namespace {

// A content folder holding only a small "survival" scene.
class SceneHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(content.Path() / "scenes");
        std::ofstream(content.Path() / "scenes" / "survival.jsonc")
            << R"({ "scene": "survival", "objects": [ { "name": "Camp" } ] })";
        t.Ctx().Provide(std::make_unique<Engine::SceneManager>(t.Ctx(), content.Path()));
    }
    // Declared before the test scene and therefore destroyed after it, so the folder outlives the
    // manager that uses it.
    TestSupport::TempFolder content;
    TestSupport::TestScene t;
};

TEST_F(SceneHandlerTest, LoadsTheSurvivalSceneOverTheNextFrames) {
    auto* handler = t.Add<TarnwickGame::SceneHandler>("Menu/Play");
    t.Start();
    handler->LoadRiverScenario();
    handler->LoadRiverScenario();  // a double tap
    EXPECT_EQ(t.Ctx().ActiveScene()->Name(), "test") << "not under the caller's feet";
    // Runs up to 10 frames and stops as soon as the scene has changed, so the exact number of
    // loading frames is not fixed here.
    for (int i = 0; i < 10 && t.Ctx().ActiveScene()->Name() != "survival"; ++i) {
        t.RunFrames(1);
    }
    EXPECT_EQ(t.Ctx().ActiveScene()->Name(), "survival");
    EXPECT_NE(t.Ctx().ActiveScene()->Find("Camp"), nullptr);
    EXPECT_TRUE(t.Errors().empty());
}

TEST(SceneHandler, WithoutASceneManagerItIsAnError) {
    TestSupport::TestScene t;
    auto* handler = t.Add<TarnwickGame::SceneHandler>("Menu/Play");
    t.Start();
    // No manager was provided to this context, so the call has to throw instead of quietly doing
    // nothing.
    EXPECT_THROW(handler->LoadRiverScenario(), Engine::Error);
}

}  // namespace
