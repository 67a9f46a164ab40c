/*
 * Checks the on-screen console: new lines go on top of the label with the frame time in front, and
 * warnings and errors are wrapped in a color. It also covers opening on a message, clearing, the
 * cap on kept lines and the optional echo of the engine log. Most tests share a fixture that has
 * already run one frame, so a frame time is there to print; the last one starts a console without
 * its settings.
 */
#include "core/DebugHandler.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "support/TestScene.h"

namespace {

// A console whose label starts with one earlier line and whose container starts hidden; every
// frame lasts 20 ms.
class DebugHandlerTest : public ::testing::Test {
protected:
    // The step is set before the first frame, as the 0.02 s it lasts is what appears as "20" in
    // the expected lines.
    void SetUp() override {
        t.Runner().SetStep(0.02);
        console = t.Add<TarnwickGame::DebugHandler>("Debug");
        label = t.Add<Engine::Text>("Debug/Panel/Text");
        label->text = "earlier \n";
        console->textUI = label;
        console->container = t.Object("Debug/Panel");
        console->container->SetActive(false);
        t.Start();
        t.RunFrames(1);
    }
    TestSupport::TestScene t;
    TarnwickGame::DebugHandler* console = nullptr;
    Engine::Text* label = nullptr;
};

TEST_F(DebugHandlerTest, EachKindOfLineGoesOnTopWithTheFrameTime) {
    using Console = TarnwickGame::DebugHandler;
    // Plain functions rather than pointers to members: GCC's vptr check takes the function a
    // member pointer holds for the object it is called on, and reports it.
    struct Case {
        void (*show)(Console&, const std::string&);
        const char* line;
    };
    const std::vector<Case> cases = {
        {[](Console& d, const std::string& m) { d.ShowMessage(m); }, "20: loaded counters \n"},
        {[](Console& d, const std::string& m) { d.Log(m); }, "20: loaded counters \n"},
        {[](Console& d, const std::string& m) { d.ShowWarning(m); },
         "<color=yellow>20: loaded counters</color> \n"},
        {[](Console& d, const std::string& m) { d.ShowError(m); },
         "<color=red>20: loaded counters</color> \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Label and container are put back for each case, so neither text nor visibility carries
        // over from the one before.
        label->SetText("earlier \n");
        console->container->SetActive(false);
        c.show(*console, "loaded counters");
        EXPECT_EQ(label->GetText(), std::string(c.line) + "earlier \n");
        EXPECT_TRUE(console->container->ActiveSelf());
    }
}

TEST_F(DebugHandlerTest, AConsoleThatWaitsForTheKeyTakesTheLineAndStaysHidden) {
    // With this off, a message still reaches the label but does not open the container; the toggle
    // does that.
    console->showOnMessage = false;
    console->ShowWarning("new survivor game");
    EXPECT_EQ(label->GetText(), "<color=yellow>20: new survivor game</color> \nearlier \n");
    EXPECT_FALSE(console->container->ActiveSelf());
    console->ToggleConsole();
    EXPECT_TRUE(console->container->ActiveSelf());
}

TEST_F(DebugHandlerTest, TheFrameTimeIsADecimalNumber) {
    // 0.0125 s is 12.5 ms, so the prefix must keep its fraction. The ten characters compared reach
    // just into the earlier line, which shows that it still follows.
    t.Runner().RunFrameOf(0.0125);
    console->ShowMessage("x");
    EXPECT_EQ(label->GetText().substr(0, 10), "12.5: x \ne");
}

TEST_F(DebugHandlerTest, ClearLeavesTheClearedLine) {
    console->ShowMessage("a");
    console->Clear();
    // Both the new line and the earlier one are gone; the notice is the whole text.
    EXPECT_EQ(label->GetText(), "------ cleared debug ------ \n");
}

TEST_F(DebugHandlerTest, OnlyTheNewestLinesAreKept) {
    // The last number written is MAX_LINES + 49, and the expected 249 on top therefore ties this
    // test to a limit of 200.
    for (int i = 0; i < TarnwickGame::DebugHandler::MAX_LINES + 50; ++i) {
        console->ShowMessage(std::to_string(i));
    }
    const std::string& text = label->GetText();
    std::size_t lines = 0;
    // A line ends in a space and a newline, so counting that pair counts lines; moving on by 2
    // steps over the pair just found.
    for (std::size_t at = text.find(" \n"); at != std::string::npos;
         at = text.find(" \n", at + 2)) {
        ++lines;
    }
    EXPECT_EQ(lines, static_cast<std::size_t>(TarnwickGame::DebugHandler::MAX_LINES));
    EXPECT_EQ(text.rfind("20: 249 \n", 0), 0u) << "the newest line is on top";
    EXPECT_EQ(text.find("earlier"), std::string::npos);
}

TEST_F(DebugHandlerTest, ShowsTheEngineLogWhenAskedTo) {
    console->ShowMessage("own");
    t.Ctx().Logger().Warning("heard only when asked");
    EXPECT_EQ(label->GetText().find("heard"), std::string::npos);

    // The flag is changed while the console is disabled, so that the following enabling picks it
    // up.
    console->SetEnabled(false);
    console->showEngineLog = true;
    console->SetEnabled(true);
    t.Ctx().Logger().Error("no wood counter", t.Object("Camp"));
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // newest line is on top. The object's name stands in brackets before the message.
    EXPECT_EQ(label->GetText().rfind("<color=red>20: [Camp] no wood counter</color> \n", 0), 0u)
        << label->GetText();
    console->SetEnabled(false);
    t.Ctx().Logger().Info("after");
    EXPECT_EQ(label->GetText().find("after"), std::string::npos);
}

TEST(DebugHandler, MissingSettingsAreLoggedAndShowingDoesNotCrash) {
    TestSupport::TestScene t;
    auto* console = t.Add<TarnwickGame::DebugHandler>("Debug");
    t.Start();
    EXPECT_EQ(t.Errors(),
              (std::vector<std::string>{"DebugHandler is missing its setting \"textUI\"",
                                        "DebugHandler is missing its setting \"container\""}));
    // Both calls would write to a label that is null here; getting past them is the whole check.
    console->ShowError("x");
    console->Clear();
}

}  // namespace
