/*
 * Checks a debug line that finds its label by the tag "Debug" and replaces the label's text with
 * each message. The label is reached through the context, so messages can be written without
 * holding the component. It is forgotten when the scene is unloaded.
 */
#include "core/GameDebug.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "support/TestScene.h"

namespace {

TEST(GameDebug, LogReplacesTheTextOfTheLabelTaggedDebug) {
    TestSupport::TestScene t;
    auto* label = t.Add<Engine::Text>("Hud/DebugLine");
    label->text = "old";
    // The tag has to be in place before the start, when the label is looked up.
    t.Object("Hud/DebugLine")->AddTag("Debug");
    auto* debug = t.Add<TarnwickGame::GameDebug>("Tools/GameDebug");
    t.Start();
    EXPECT_EQ(TarnwickGame::GameDebug::Ui(t.Ctx()), label);
    TarnwickGame::GameDebug::Log(t.Ctx(), "minute 5");
    EXPECT_EQ(label->GetText(), "minute 5");
    debug->Log("minute 6");
    EXPECT_EQ(label->GetText(), "minute 6");

    t.Ctx().UnloadActiveScene();
    EXPECT_EQ(TarnwickGame::GameDebug::Ui(t.Ctx()), nullptr);
    // With the label gone this call must simply return; using the old pointer would reach into a
    // destroyed scene.
    TarnwickGame::GameDebug::Log(t.Ctx(), "after the scene is gone");
}

TEST(GameDebug, WithoutATaggedLabelItSaysSoAndLogDoesNothing) {
    struct Case {
        bool tagged;
        const char* error;
    };
    for (const Case c : {Case{false, "no scene object is tagged Debug"},
                         Case{true, "the scene object tagged Debug has no text label"}}) {
        SCOPED_TRACE(c.error);
        // A new scene per case keeps the expected list at one error.
        TestSupport::TestScene t;
        if (c.tagged) {
            t.Object("Hud")->AddTag("Debug");
        }
        t.Add<TarnwickGame::GameDebug>("Tools/GameDebug");
        t.Start();
        EXPECT_EQ(t.Errors(), (std::vector<std::string>{c.error}));
        EXPECT_EQ(t.Logged().back().context, "Tools/GameDebug");
        TarnwickGame::GameDebug::Log(t.Ctx(), "x");
    }
}

}  // namespace
