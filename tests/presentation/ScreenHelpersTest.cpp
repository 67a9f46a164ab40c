// The small label and panel helpers of the screens.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/ClearTextWhenEnabled.h"
#include "presentation/ShowOnLoading.h"
#include "presentation/ShowRandomLoadingScreenHint.h"
#include "presentation/SmoothScreenTransition.h"
#include "presentation/TextHighlighter.h"
#include "presentation/TranslateText.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;
using TestSupport::TestScene;

// The colour is written out in full so that a changed highlight is noticed. An empty word keeps
// both tags around nothing.
TEST(TextHighlighter, WrapsTheWordInTheHighlightColour) {
    EXPECT_EQ(TextHighlighter::GetHighlighted("刀"), "<color=#8C2F14FF>刀</color>");
    EXPECT_EQ(TextHighlighter::GetHighlighted(""), "<color=#8C2F14FF></color>");
}

TEST(TranslateText, OnlyTheKnownKeyIsReplaced) {
    struct Case {
        const char* before;
        const char* after;
    };
    // The key must match exactly, capitals included: text that is already translated and keys that
    // are not known stay as they are.
    for (const Case& c :
         {Case{"scavenge", "Scavenge"}, Case{"Scavenge", "Scavenge"}, Case{"explore", "explore"}}) {
        TestScene t;
        auto* label = t.Add<Engine::Text>("Label");
        // Set before the start, because the label is compared right after it, with no frame in
        // between.
        label->text = c.before;
        t.Add<TranslateText>("Label");
        t.Start();
        EXPECT_EQ(label->GetText(), c.after) << c.before;
    }
}

TEST(ClearTextWhenEnabled, EveryShowingStartsFromTheInitialText) {
    TestScene t;
    auto* label = t.Add<Engine::Text>("Screen/Label");
    label->text = "left over";
    t.Add<ClearTextWhenEnabled>("Screen/Label")->initialText = "...";
    t.Start();
    EXPECT_EQ(label->GetText(), "...");
    label->SetText("written while shown");
    // The parent is switched and not the label, as happens when a whole screen is closed and
    // opened again. The text must be back at once, without a frame.
    t.Object("Screen")->SetActive(false);
    t.Object("Screen")->SetActive(true);
    EXPECT_EQ(label->GetText(), "...");
}

TEST(SmoothScreenTransition, MovesThePanelOutOfViewAndBack) {
    TestScene t;
    auto* rect = t.Add<Engine::RectTransform>("Panel");
    auto* move = t.Add<SmoothScreenTransition>("Panel");
    auto* child = t.Object("Panel/Child");
    t.Start();
    move->HideSmoothly();
    // Measured without its sign, so the panel may leave at the top or at the bottom, as long as it
    // moves more than a full screen height.
    EXPECT_GT(std::abs(rect->WorldRect().y), Engine::RectTransform::REFERENCE_HEIGHT);
    EXPECT_TRUE(child->ActiveInHierarchy()) << "moved away, not switched off";
    move->ShowSmoothly();
    // Coming back must end exactly at the origin, or repeated hiding and showing would let the
    // panel drift.
    EXPECT_EQ(rect->AnchoredPosition(), (Engine::Vector2{0, 0}));
}

TEST(ShowRandomLoadingScreenHint, ShowsOneOfTheHints) {
    const std::vector<std::string> hints = {"a", "b", "c"};
    std::set<std::string> seen;
    // Thirty fixed seeds give varied choices that are the same on each run of the test.
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        TestScene t(seed);
        auto* label = t.Add<Engine::Text>("Loading/Hint");
        auto* hint = t.Add<ShowRandomLoadingScreenHint>("Loading");
        hint->hints = hints;
        hint->loadingScreenHint = label;
        t.Start();
        seen.insert(label->GetText());
    }
    // Comparing whole sets checks both sides: each hint turned up at least once, and nothing else
    // was shown, such as an empty label.
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST(ShowRandomLoadingScreenHint, NoHintsIsReportedNotACrash) {
    TestScene t;
    auto* hint = t.Add<ShowRandomLoadingScreenHint>("Loading");
    hint->loadingScreenHint = t.Add<Engine::Text>("Loading/Hint");
    t.Start();
    // Stops the test if the count is wrong, since the next line reads the first error. Exactly one
    // is expected, and it must name the empty field.
    ASSERT_EQ(t.Errors().size(), 1u);
    EXPECT_NE(t.Errors()[0].find("hints"), std::string::npos);
}

TEST(ShowOnLoading, AnswersTheLoadingAnnouncement) {
    TestScene t;
    t.Add<ShowOnLoading>("Loading");
    t.Start();
    // What is checked is that the announcement, raised in the default mode, brings no error.
    t.Bus().Raise("LoadingNextScene");
    EXPECT_TRUE(t.Errors().empty());
}

}  // namespace
