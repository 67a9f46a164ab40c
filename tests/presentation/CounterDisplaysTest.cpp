// The displays that show one counter follow its changes as they happen, with no frame step: a
// hidden one lets go of the counter and shows the count as it is when it comes back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/MultipleRemaining.h"
#include "engine/ui/Text.h"
#include "presentation/ShowCampfireHours.h"
#include "presentation/ShowContainer.h"
#include "presentation/ShowMultipleRemaining.h"
#include "presentation/ShowOnlyWhenRemainingIsBigger.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;
using TestSupport::TestScene;

// One display wired to "Gear/Arrows", and what it shows read back as a word.
struct DisplayCase {
    // Streamed into each failure message, since one test loops over all the displays.
    const char* name;
    // Called before the scene starts, so the display finds its counter and its targets already set
    // when it goes live.
    std::function<void(TestScene&, MultipleRemaining*)> wire;
    std::function<std::string(TestScene&)> shown;
    // What it shows at 0, 1 and 3 arrows.
    const char* atZero;
    const char* atOne;
    const char* atThree;
};

// Reads the object's own flag, which hiding a parent doesn't change.
std::string Visible(TestScene& t, const char* path) {
    return t.Object(path)->ActiveSelf() ? "shown" : "hidden";
}

const DisplayCase CASES[] = {
    {"label",
     [](TestScene& t, MultipleRemaining* arrows) {
         t.Add<Engine::Text>("Hud/Display");
         t.Add<ShowMultipleRemaining>("Hud/Display")->remaining = arrows;
     },
     [](TestScene& t) { return t.Object("Hud/Display")->GetComponent<Engine::Text>()->GetText(); },
     "0", "1", "3"},
    {"something or nothing",
     [](TestScene& t, MultipleRemaining* arrows) {
         auto* w = t.Add<ShowContainer>("Hud/Display");
         w->remaining = arrows;
         // The two containers are siblings of Hud/Display, not children, so hiding the display
         // itself leaves their own flags as they were.
         w->showContainerWhenSomethingRemaining = t.Object("Hud/Quiver");
         w->showContainerWhenNothingRemaining = t.Object("Hud/Empty");
     },
     [](TestScene& t) { return Visible(t, "Hud/Quiver") + " " + Visible(t, "Hud/Empty"); },
     "hidden shown", "shown hidden", "shown hidden"},
    {"above a value",
     [](TestScene& t, MultipleRemaining* arrows) {
         auto* w = t.Add<ShowOnlyWhenRemainingIsBigger>("Hud/Display");
         w->remaining = arrows;
         // The comparison is strict: 1 arrow against a value of 1 stays hidden, 3 arrows are
         // shown.
         w->value = 1;
         w->showGO = t.Object("Hud/Plenty");
     },
     [](TestScene& t) { return Visible(t, "Hud/Plenty"); }, "hidden", "hidden", "shown"},
    {"the fire's minutes",
     [](TestScene& t, MultipleRemaining* minutes) {
         auto* w = t.Add<ShowCampfireHours>("Hud/Display");
         w->value = minutes;
         // The counter holds minutes, and the text spells out zero as a word instead of a number.
         w->currentValueText = t.Add<Engine::Text>("Hud/Display/Time");
     },
     [](TestScene& t) {
         return t.Object("Hud/Display/Time")->GetComponent<Engine::Text>()->GetText();
     },
     "无", "1  分钟", "3  分钟"},
};

struct Wired {
    TestScene t;
    // Built from the scene, so it must stay declared after it. The counter lives under Gear,
    // outside the Hud tree that one test destroys.
    MultipleRemaining* arrows = t.Add<MultipleRemaining>("Gear/Arrows");
    explicit Wired(const DisplayCase& c) {
        arrows->remainingMax = 10;
        // Set before Start(), so the first thing shown comes from the display going live, not from
        // a change it was told of.
        arrows->remainingCount = 1;
        c.wire(t, arrows);
        t.Start();
    }
};

TEST(CounterDisplays, ShowEveryChangeAtOnce) {
    for (const DisplayCase& c : CASES) {
        Wired w(c);
        EXPECT_EQ(c.shown(w.t), c.atOne) << c.name << " as the scene starts";
        // From 1 up to 3, then down to 0, with no frame run in between: each display must have
        // updated by the time the counter's call returns.
        w.arrows->IncreaseRemainingCountBy(2);
        EXPECT_EQ(c.shown(w.t), c.atThree) << c.name;
        w.arrows->ReduceRemainingCountToZero();
        EXPECT_EQ(c.shown(w.t), c.atZero) << c.name;
    }
}

TEST(CounterDisplays, AHiddenDisplayCatchesUpWhenShownAgain) {
    for (const DisplayCase& c : CASES) {
        Wired w(c);
        w.t.Object("Hud/Display")->SetActive(false);
        // What it showed at 1 arrow. The count goes to 3 while it is hidden; it must still show
        // the old state, and then show 3 as soon as it is active again, with no further change of
        // the counter.
        const std::string before = c.shown(w.t);
        w.arrows->SetRemainingCountTo(3);
        EXPECT_EQ(c.shown(w.t), before) << c.name << " follows nothing while hidden";
        w.t.Object("Hud/Display")->SetActive(true);
        EXPECT_EQ(c.shown(w.t), c.atThree) << c.name;
    }
}

// Showing or hiding them leaves the frame order as it is: none of them has a frame step.
TEST(CounterDisplays, TakeNoPartInTheFrameStep) {
    for (const DisplayCase& c : CASES) {
        Wired w(c);
        // One frame first, so that changes to the structure made by starting the scene aren't
        // counted against the hiding and showing that follows.
        w.t.RunFrames(1);
        const std::uint64_t version = w.t.GetScene().StructureVersion();
        w.t.Object("Hud/Display")->SetActive(false);
        w.t.Object("Hud/Display")->SetActive(true);
        EXPECT_EQ(w.t.GetScene().StructureVersion(), version) << c.name;
    }
}

TEST(CounterDisplays, ADestroyedDisplayStopsWatching) {
    for (const DisplayCase& c : CASES) {
        Wired w(c);
        // Destroys the display and everything it shows, then lets a frame pass before the counter
        // changes. A watcher still registered with the counter would now be called on a component
        // that is gone.
        w.t.Object("Hud")->Destroy();
        w.t.RunFrames(1);
        w.arrows->IncreaseRemainingCountByOne();  // no display left to call
        EXPECT_EQ(w.arrows->GetRemainingCount(), 2) << c.name;
    }
}

}  // namespace
