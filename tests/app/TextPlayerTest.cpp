/*
 * Runs TextPlayer on a small scene built by hand and compares what it writes to a string stream.
 * The tests hand the time to Look themselves, so settling is checked without waiting: the first
 * look only notices a screen, and one SETTLE_SECONDS later writes it. LookAt empties the stream
 * after each look, so an expectation covers new text only. Clicks and back presses are recorded by
 * handlers in `pressed` and `backs`, and Settle brings the player past the first screen for tests
 * that start from there.
 */
#include "app/TextPlayer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Platform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TestScene.h"

namespace {

using Engine::Rect;
using Tarnwick::TextPlayer;

// A small screen: a title, two stat rows (one that says its share in words, one that only has a
// bar), a label under a panel, and two buttons whose labels sit inside them, the second one
// made first.
class Terminal : public ::testing::Test {
protected:
    Terminal() {
        AddLabel("Screen/Title", Rect{0, 0, 1080, 100}, "湖边");
        AddLabel("Screen/Heat/Name", Rect{0, 150, 300, 60}, "体温");
        // This row has no words for its share, so the fill of 0.4 has to be read as "40%".
        AddBar("Screen/Heat/Bar", Rect{320, 150, 500, 60}, 0.4f);
        AddLabel("Screen/Water/Name", Rect{0, 250, 300, 60}, "水分");
        AddBar("Screen/Water/Bar", Rect{320, 250, 500, 60}, 0.55f);
        // With a value in words the bar is not read as well: the row ends in "55 %", written with
        // the label's own space.
        AddLabel("Screen/Water/Value", Rect{840, 250, 200, 60}, "55 %");
        AddLabel("Screen/Clock", Rect{0, 350, 1080, 60}, "08:00");
        // Made before Go but further right, at x 600 against 100 on the same height, so it becomes
        // number 2: numbers follow position, not creation.
        AddButton("Screen/Back", Rect{600, 1500, 400, 150}, "留在这里");
        // The colour tag must not reach the terminal, neither in the list of buttons nor in the
        // echo of a press.
        AddButton("Screen/Go", Rect{100, 1500, 400, 150}, "<color=red>出发</color>");
        AddLabel("Screen/Under", Rect{0, 1800, 1080, 100}, "看不见");
        // Spans y 1750 to 1920 and so covers the label at 1800 to 1900, whose words must never be
        // written.
        Place("Panel", Rect{0, 1750, 1080, 170});
        scene.Add<Engine::Image>("Panel");
        // The player is a member and already exists when this body runs, so it cannot have found
        // the platform while being constructed.
        scene.Ctx().ProvideRef(platform);
        platform.AddBackKeyHandler([this] { ++backs; });
    }

    // Gives the object at this path its place; callers then add their text, image or button to the
    // same path, and so to the same object.
    Engine::RectTransform* Place(const std::string& path, Rect rect) {
        auto* transform = scene.Add<Engine::RectTransform>(path);
        transform->AnchorAt(Engine::Vector2{0, 0});
        transform->SetWorldRect(rect);
        return transform;
    }
    Engine::Text* AddLabel(const std::string& path, Rect rect, const std::string& words) {
        Place(path, rect);
        auto* text = scene.Add<Engine::Text>(path);
        text->text = words;
        return text;
    }
    void AddBar(const std::string& path, Rect rect, float fill) {
        Place(path, rect);
        auto* image = scene.Add<Engine::Image>(path);
        image->type = Engine::ImageType::Filled;
        image->fillAmount = fill;
    }
    void AddButton(const std::string& path, Rect rect, const std::string& words) {
        Place(path, rect);
        scene.Add<Engine::Image>(path);
        auto* button = scene.Add<Engine::Button>(path);
        // Captures path by value, since the click comes long after this parameter is gone.
        button->AddClickHandler([this, path] { pressed.push_back(path); });
        AddLabel(path + "/Label", Rect{rect.x + 20, rect.y + 20, rect.width - 40, 100}, words);
    }
    // The path must exist and carry a Text, as the result of Find is used unchecked.
    Engine::Text* Label(const std::string& path) {
        return scene.GetScene().Find(path)->GetComponent<Engine::Text>();
    }

    // Looks at the screen at this time and returns what was written since the last call.
    std::string LookAt(double now) {
        player.Look(now);
        return Taken();
    }
    std::string Taken() {
        std::string written = out.str();
        out.str("");
        return written;
    }
    // Written once, then only what changes.
    void Settle() {
        // The text of the first screen is dropped by LookAt, so a test begins with an empty stream
        // and numbered buttons. Later looks go on from SETTLE_SECONDS, not from 0.
        scene.Start();
        LookAt(0);
        LookAt(TextPlayer::SETTLE_SECONDS);
    }

    TestSupport::TestScene scene;
    Engine::Platform platform;
    std::ostringstream out;
    // Has to stay below scene and out: members are initialised in the order they are declared, and
    // the player is given both.
    TextPlayer player{scene.Ctx(), out, TextPlayer::Style{}};
    std::vector<std::string> pressed;
    int backs = 0;
};

TEST_F(Terminal, AScreenIsWrittenOnceItStandsStillRowByRowThenItsButtonsNumbered) {
    scene.Start();
    EXPECT_EQ(LookAt(0), "");
    EXPECT_FALSE(player.Ready());
    // Texts at the same height share a line with two spaces between them, and the buttons come
    // after all rows, followed by the help.
    EXPECT_EQ(LookAt(TextPlayer::SETTLE_SECONDS),
              "\n"
              "湖边\n"
              "体温  40%\n"
              "水分  55 %\n"
              "08:00\n"
              "[1] 出发\n"
              "[2] 留在这里\n"
              "（输入按钮的编号再按回车；q 返回；只按回车再看一遍这一屏）\n");
    EXPECT_TRUE(player.Ready());
    EXPECT_EQ(LookAt(5), "") << "a still screen is written once";
}

TEST_F(Terminal, ANewOrChangedLineIsToldAsItAppearsButACountingOneIsNot) {
    Settle();
    // Both changes touch digits only, 08:00 to 08:01 and 55 to 54, which counts as counting and is
    // not told.
    Label("Screen/Clock")->SetText("08:01");
    Label("Screen/Water/Value")->SetText("54 %");
    EXPECT_EQ(LookAt(1), "");
    Label("Screen/Title")->SetText("你捡到了一些木柴。");
    AddLabel("Screen/Result", Rect{0, 800, 1080, 100}, "木柴 +3");
    // The buttons are the same, so this is no new screen and the lines are written by this very
    // look, without settling.
    EXPECT_EQ(LookAt(2), "你捡到了一些木柴。\n木柴 +3\n");
    EXPECT_EQ(LookAt(3), "");
    scene.GetScene().Find("Screen/Result")->SetActive(false);
    // The player has to see the screen without the line once; hidden and shown again between two
    // looks, it would not count as coming back.
    LookAt(4);
    scene.GetScene().Find("Screen/Result")->SetActive(true);
    EXPECT_EQ(LookAt(5), "木柴 +3\n") << "a line that comes back is told again";
}

TEST_F(Terminal, NewButtonsMakeANewScreenWrittenWithoutTheHelpAgain) {
    Settle();
    scene.GetScene().Find("Screen/Back")->SetActive(false);
    EXPECT_EQ(LookAt(1), "");
    EXPECT_FALSE(player.Ready());
    const std::string written = LookAt(1 + TextPlayer::SETTLE_SECONDS);
    EXPECT_NE(written.find("[1] 出发\n"), std::string::npos) << written;
    EXPECT_EQ(written.find("留在这里"), std::string::npos) << written;
    // The help is the only text here with a full-width bracket, so its absence shows that the help
    // was left out.
    EXPECT_EQ(written.find("（"), std::string::npos) << written;
}

// One typed line with the exact reply and what the fixture's handlers must have recorded after it.
struct Typed {
    const char* line;
    const char* written;
    std::vector<std::string> pressed;
    int backs;
};

TEST_F(Terminal, TypedLinesPressGoBackOrAnswer) {
    // Spaces and a carriage return around a number are ignored, numbers start at 1, and "1x" is
    // not taken for 1 but answered with the help.
    const Typed CASES[] = {
        {"1", "→ 出发\n", {"Screen/Go"}, 0},
        {" 2 \r", "→ 留在这里\n", {"Screen/Back"}, 0},
        {"3", "（没有编号 3 的按钮）\n", {}, 0},
        {"0", "（没有编号 0 的按钮）\n", {}, 0},
        {"1x", "（输入按钮的编号再按回车；q 返回；只按回车再看一遍这一屏）\n", {}, 0},
        {"q", "→ 返回\n", {}, 1},
        {"+", "（这一屏没有可以翻的列表）\n", {}, 0},
    };
    Settle();
    // No look happens between the lines, so each is read against the buttons of the one screen
    // Settle wrote. Type does not wait for Ready itself; that is left to its caller.
    for (const Typed& typed : CASES) {
        pressed.clear();
        backs = 0;
        player.Type(typed.line);
        EXPECT_EQ(Taken(), typed.written) << typed.line;
        EXPECT_EQ(pressed, typed.pressed) << typed.line;
        EXPECT_EQ(backs, typed.backs) << typed.line;
    }
}

TEST_F(Terminal, AnEmptyLineWritesTheScreenAgainAndAnyLineWaitsForItToSettle) {
    Settle();
    player.Type("");
    EXPECT_NE(Taken().find("[2] 留在这里"), std::string::npos);
    EXPECT_FALSE(player.Ready()) << "the next line waits for what this one did";
    // The last look was at SETTLE_SECONDS, so this one comes two settling times later, and a
    // single look is enough to be ready again.
    LookAt(TextPlayer::SETTLE_SECONDS * 3);
    EXPECT_TRUE(player.Ready());
}

TEST_F(Terminal, AButtonsCountInItsLowerCornerReadsAfterItsName) {
    // Both labels span the button's height, the count from further left; its letters sit at the
    // foot, the name's in the middle.
    Engine::Text* count = AddLabel("Screen/Go/Count", Rect{112, 1506, 376, 138}, "木柴 3");
    count->fontSize = 30;
    count->alignment = Engine::TextAlignment::LowerRight;
    // The name's box now runs from y 1500 to 1650 around the count's 1506 to 1644. Ordered by left
    // edge, 112 against 170, the count would come first.
    scene.GetScene()
        .Find("Screen/Go/Label")
        ->GetComponent<Engine::RectTransform>()
        ->SetWorldRect(Rect{170, 1500, 330, 150});
    Label("Screen/Go/Label")->alignment = Engine::TextAlignment::MiddleCenter;
    scene.Start();
    LookAt(0);
    EXPECT_NE(LookAt(TextPlayer::SETTLE_SECONDS).find("[1] 出发 木柴 3\n"), std::string::npos);
}

TEST_F(Terminal, AScreenWithNothingToReadIsNotWritten) {
    Settle();
    // Takes away every label and button and leaves only the panel's image, which has no words. The
    // player must still become ready, or typed input would wait forever.
    scene.GetScene().Find("Screen")->SetActive(false);
    LookAt(1);
    EXPECT_EQ(LookAt(1 + TextPlayer::SETTLE_SECONDS), "");
    EXPECT_TRUE(player.Ready());
}

TEST_F(Terminal, AButtonGoneSinceTheScreenWasWrittenIsNotPressed) {
    Settle();
    scene.GetScene().Find("Screen/Go")->SetActive(false);
    // There was no look since the button was hidden, so the player still has it as number 1 and
    // must check it at the moment of pressing.
    player.Type("1");
    EXPECT_EQ(Taken(), "（出发 现在按不了）\n");
    EXPECT_TRUE(pressed.empty());
}

TEST_F(Terminal, OnATerminalTheNumbersAreBold) {
    std::ostringstream marked;
    // A second player on the same scene with its own stream; each settles by itself, so both need
    // both looks. The plain one shows that the codes come from the style alone.
    TextPlayer bold(scene.Ctx(), marked, TextPlayer::Style{true});
    scene.Start();
    for (double now : {0.0, TextPlayer::SETTLE_SECONDS}) {
        bold.Look(now);
        player.Look(now);
    }
    // The codes wrap only the bracketed number and are reset before the name.
    EXPECT_NE(marked.str().find("\x1b[1m[1]\x1b[0m 出发\n"), std::string::npos) << marked.str();
    EXPECT_NE(out.str().find("[1] 出发\n"), std::string::npos);
    EXPECT_EQ(out.str().find('\x1b'), std::string::npos) << "no codes for a pipe or a file";
}

}  // namespace
