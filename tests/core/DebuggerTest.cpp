/*
 * Checks that a scene keeps one debugger as its instance. A second one logs an error and takes its
 * own object out of the scene, while the first stays reachable through the context. Unloading the
 * scene clears the instance, so a later scene can register its own.
 */
#include "core/Debugger.h"

#include <gtest/gtest.h>

#include "support/TestScene.h"

namespace {

TEST(Debugger, ASecondOneRemovesItsOwnObjectAndLeavesTheFirst) {
    TestSupport::TestScene t;
    auto* first = t.Add<TarnwickGame::Debugger>("Tools/Debugger");
    t.Add<TarnwickGame::Debugger>("Screens/Debugger");
    t.Start();
    EXPECT_EQ(TarnwickGame::Debugger::Instance(t.Ctx()), first);
    EXPECT_EQ(t.Errors(),
              (std::vector<std::string>{
                  "there is now two Debuggers on this scene. there should be only one"}));
    EXPECT_EQ(t.Logged().back().context, "Screens/Debugger");
    // The removal is looked for after a further frame, not straight after the start.
    t.RunFrames(1);
    EXPECT_EQ(t.GetScene().Find("Screens/Debugger"), nullptr);
    EXPECT_NE(t.GetScene().Find("Tools/Debugger"), nullptr);
    EXPECT_EQ(TarnwickGame::Debugger::Instance(t.Ctx()), first);
}

TEST(Debugger, TheInstanceGoesWithItsScene) {
    TestSupport::TestScene t;
    t.Add<TarnwickGame::Debugger>("Debugger");
    t.Start();
    ASSERT_NE(TarnwickGame::Debugger::Instance(t.Ctx()), nullptr);
    t.Ctx().UnloadActiveScene();
    EXPECT_EQ(TarnwickGame::Debugger::Instance(t.Ctx()), nullptr);
    // The next scene's debugger is the instance without complaint.
    auto next = std::make_unique<Engine::Scene>(t.Ctx(), "survival");
    // The component is added before the scene is handed over, since the move gives the scene's
    // ownership to the context.
    auto* again = next->CreateObject("Debugger")->AddComponent<TarnwickGame::Debugger>();
    t.Ctx().SetActiveScene(std::move(next));
    EXPECT_EQ(TarnwickGame::Debugger::Instance(t.Ctx()), again);
    EXPECT_TRUE(t.Errors().empty());
}

}  // namespace
