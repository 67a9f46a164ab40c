// Foraging: how many things a forage finds by day and night, with the bonus item and a light,
// how the result reads, the full item that turns into wood, and the place that is picked clean.
#include "world/ScavengeHandler.h"

#include <gtest/gtest.h>

#include "world/RescueExploreKit.h"

namespace {

using TarnwickGame::ScavengeHandler;

// Forages on one scene many times and checks how many things turn up, how the result reads and
// what a forage costs. ForageOnce puts the items and the remaining forages back to a known state,
// runs one forage and returns what is held, so the loops can repeat a random draw under fixed
// conditions. Daylight, axe and torch are set before a loop and stay as they are through it. The
// last two tests call the handler directly, because they need starting counts that ForageOnce
// would overwrite.
constexpr int DAY = 1000;
constexpr int NIGHT = 500;
const char* const NOTHING_AT_NIGHT =
    "Found nothing. Having a lightsource would make foraging easier at night. ";

class Forage : public ::testing::Test, public WorldTest::RescueExploreScene {
protected:
    // Firewood counts as a find too, since an item that is already full turns into wood.
    int Held() { return Item("Rope") + Item("Berries") + Item("Firewood"); }
    // Forages once and returns how many things were found.
    int ForageOnce() {
        // Emptying the items makes Held equal to this forage's finds, and keeps them from filling
        // up over hundreds of passes.
        SetItem("Rope", 0);
        SetItem("Berries", 0);
        SetItem("Firewood", 0);
        // One of the three is used up by the forage, which is why Counts expects 2 afterwards.
        SetStat("Forages", 3);
        // Cleared before the forage, so the event count afterwards belongs to this pass alone.
        recorder.Clear();
        System<ScavengeHandler>("Forage")->Forage();
        CloseScreens();
        return Held();
    }
};

// Both bounds are inclusive, and both must actually be reached.
struct CountCase {
    const char* name;
    int daylight;
    bool axe;
    bool light;
    int fewest;
    int most;
};

class Counts : public Forage, public ::testing::WithParamInterface<CountCase> {};

TEST_P(Counts, StayInTheirRangeAndReachBothEnds) {
    const CountCase& c = GetParam();
    SetStat("Daylight", c.daylight);
    SetItem("Axe", c.axe ? 1 : 0);
    SetItem("Torch", c.light ? 1 : 0);
    // Both start outside the possible range, so the first pass replaces them.
    int fewest = 99;
    int most = -1;
    for (int i = 0; i < 300; ++i) {
        const int found = ForageOnce();
        fewest = std::min(fewest, found);
        most = std::max(most, found);
        ASSERT_EQ(Stat("Forages"), 2);
        // This must hold on every pass, so it reads one forage's minutes and not a running sum.
        ASSERT_EQ(MinutesSpent(), ScavengeHandler::FORAGING_MINUTES);
        ASSERT_EQ(recorder.Count("DidForageAction"), 1);
        ASSERT_EQ(Title(), "Foraging...");
        if (found == 0) {
            ASSERT_EQ(Result(), NOTHING_AT_NIGHT);
        }
        // In the dark an axe never brings more than one find, so its opening words are only
        // checked where there is light.
        if (found > 1 && c.axe) {
            ASSERT_EQ(Result().rfind("Having an axe helps collect wood. 我找到了 ", 0), 0u)
                << Result();
        }
    }
    EXPECT_EQ(fewest, c.fewest);
    EXPECT_EQ(most, c.most);
}

// Where there is light the axe moves both ends up by one: 1 to 2 with a torch becomes 2 to 3.
INSTANTIATE_TEST_SUITE_P(
    Table, Counts,
    ::testing::Values(CountCase{"Day", DAY, false, false, 1, 1},
                      CountCase{"DayWithAxe", DAY, true, false, 2, 2},
                      CountCase{"NightWithLight", NIGHT, false, true, 1, 2},
                      CountCase{"NightWithLightAndAxe", NIGHT, true, true, 2, 3},
                      // The axe does not help in the dark: there is nothing to see.
                      CountCase{"NightInTheDark", NIGHT, false, false, 0, 1},
                      CountCase{"NightInTheDarkWithAxe", NIGHT, true, false, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Forage, InTheDarkHalfTheForagesFindNothing) {
    SetStat("Daylight", NIGHT);
    int nothing = 0;
    for (int i = 0; i < 400; ++i) {
        if (ForageOnce() == 0) {
            ++nothing;
        } else {
            // Only the end of the text is compared, because the name of the find before it varies.
            ASSERT_EQ(
                Result().substr(Result().size() - std::string(" 我当然可以在晚上使用光源.").size()),
                " 我当然可以在晚上使用光源.");
        }
    }
    // Over 400 forages the standard error of a half is 0.025, so the margin is a little over three
    // of them.
    EXPECT_NEAR(nothing / 400.0, 0.5, 0.08);
}

struct TextCase {
    const char* name;
    int daylight;
    bool axe;
    bool light;
    int finds;
    const char* pattern;  // each '*' stands for one find's name
};

class Texts : public Forage, public ::testing::WithParamInterface<TextCase> {};

// The names are either item; the joining words are what the case pins.
TEST_P(Texts, JoinTheFindsAsASentence) {
    const TextCase& c = GetParam();
    SetStat("Daylight", c.daylight);
    SetItem("Axe", c.axe ? 1 : 0);
    SetItem("Torch", c.light ? 1 : 0);
    for (int i = 0; i < 200; ++i) {
        // The number of finds is random, so passes with another number are skipped; the first
        // match is compared and ends the test.
        if (ForageOnce() != c.finds) {
            continue;
        }
        std::string text = Result();
        for (const char* name : {"绳子", "野莓"}) {
            // Replaces every occurrence, so "我找到了 绳子 和 野莓. " becomes "我找到了 * 和 *. ". The star
            // contains neither name, so the search comes to an end.
            for (auto at = text.find(name); at != std::string::npos; at = text.find(name)) {
                text.replace(at, std::string(name).size(), "*");
            }
        }
        EXPECT_EQ(text, c.pattern);
        return;
    }
    // Reached only when none of the 200 forages had the wanted number of finds.
    FAIL() << "never found " << c.finds;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Texts,
    ::testing::Values(TextCase{"One", DAY, false, false, 1, "我找到了 *. "},
                      TextCase{"Two", DAY, true, false, 2,
                               "Having an axe helps collect wood. 我找到了 * 和 *. "},
                      // Two with a light but no axe: the bonus text is the axe's only.
                      TextCase{"TwoByLight", NIGHT, false, true, 2, "我找到了 * 和 *. "},
                      TextCase{"Three", NIGHT, true, true, 3,
                               "Having an axe helps collect wood. 我找到了 *, * 和 *. "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Forage, AnItemAlreadyFullTurnsIntoWood) {
    auto* handler = System<ScavengeHandler>("Forage");
    // With rope as the only possible find, the draw cannot pick anything else.
    handler->foragingGetsYouItem = {s.Counter("Gear/Items/Rope")};
    SetStat("Forages", 3);
    // Five is a full count here: the rope stays at 5 and the find is added as one firewood.
    // ForageOnce would reset it to 0.
    SetItem("Rope", 5);
    handler->Forage();
    EXPECT_EQ(Item("Rope"), 5);
    EXPECT_EQ(Item("Firewood"), 1);
    EXPECT_EQ(Result(), "我找到了 木柴. ");
}

TEST_F(Forage, APickedCleanPlaceOnlySaysSo) {
    SetStat("Forages", 0);
    System<ScavengeHandler>("Forage")->Forage();
    EXPECT_EQ(Notice(), "There's nothing more to forage in this area.");
    // A refused forage must cost nothing: no item, no minutes and no event.
    EXPECT_EQ(Held(), 0);
    EXPECT_EQ(MinutesSpent(), 0);
    EXPECT_EQ(recorder.Count("DidForageAction"), 0);
}

}  // namespace
