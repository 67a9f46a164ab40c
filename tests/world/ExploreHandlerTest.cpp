// Exploring the place: the hour it costs, the attempts it uses, the finds it draws from the
// place's list (and the second one by day), the dark that spoils it and the place with nothing.
#include "world/ExploreHandler.h"

#include <gtest/gtest.h>

#include "world/RescueExploreKit.h"

namespace {

using TarnwickGame::ExploreHandler;

// Values for the Daylight counter, which falls as the day goes on.
constexpr int DAY = 1000;
constexpr int EVENING = 650;  // night, but not yet total darkness
constexpr int DARK = 300;
// The space at the end belongs to the text: the finds are appended straight after it, and the
// refusal shows it as well.
const char* const EXPLORED = "我已经完全探索了这个地区。 ";

class Explore : public ::testing::Test, public WorldTest::RescueExploreScene {
protected:
    // Explores once from full attempts and returns how many things were found.
    int ExploreOnce() {
        // Finds are measured as the rise of these two counters, so anything else picked up would
        // not be counted here.
        const int before = Item("Rope") + Item("Berries");
        // Cleared before each search, so the minutes and events read afterwards belong to this one
        // alone.
        recorder.Clear();
        System<ExploreHandler>("Explore")->Explore();
        // The tests read the title and the result after this, so closing the screen has to leave
        // the label texts in place.
        CloseScreens();
        return Item("Rope") + Item("Berries") - before;
    }
};

// The fewest and most finds are the exact extremes expected over many searches, not loose bounds:
// in the Day case both a single find and a double one must turn up.
struct FindCase {
    const char* name;
    int daylight;
    int energy;
    int fewest;
    int most;
};

class Finds : public Explore, public ::testing::WithParamInterface<FindCase> {};

TEST_P(Finds, ComeFromThePlacesListAndTheSecondOnlyByDayWithStrength) {
    const FindCase& c = GetParam();
    SetStat("Daylight", c.daylight);
    SetStat("Energy", c.energy);
    int fewest = 99;
    int most = 0;
    for (int i = 0; i < 200; ++i) {
        // Both counters are emptied and the attempts refilled in each round, so neither a full
        // counter nor a used-up place can distort the number found.
        SetItem("Rope", 0);
        SetItem("Berries", 0);
        SetStat("Explore Attempts", 3);
        const int found = ExploreOnce();
        fewest = std::min(fewest, found);
        most = std::max(most, found);
        ASSERT_EQ(Stat("Explore Attempts"), 2);
        ASSERT_EQ(MinutesSpent(), ExploreHandler::EXPLORING_MINUTES);
        ASSERT_EQ(recorder.Count("StartedExploringTheArea"), 1);
        ASSERT_EQ(Title(), "探索该地区");
        // Searching backwards from position 0 can match only at the very start, so this checks the
        // beginning of the text and leaves the items after it open.
        ASSERT_EQ(Result().rfind("我找到了 ", 0), 0u) << Result();
        ASSERT_EQ(Item("Firewood"), 0);
    }
    EXPECT_EQ(fewest, c.fewest);
    EXPECT_EQ(most, c.most);
}

// Each of the last two rows takes away one condition for the second find: strength in DayTired,
// daylight in Evening.
INSTANTIATE_TEST_SUITE_P(Table, Finds,
                         ::testing::Values(FindCase{"Day", DAY, 500, 1, 2},
                                           FindCase{"DayTired", DAY, 200, 1, 1},
                                           FindCase{"Evening", EVENING, 500, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Explore, TheResultNamesWhatWasFound) {
    // Low energy limits the search to one find, so the result has either the rope or the berries
    // to name.
    SetStat("Energy", 200);
    ExploreOnce();
    const bool rope = Item("Rope") == 1;
    EXPECT_NE(Result().find(rope ? "绳子" : "野莓"), std::string::npos) << Result();
}

TEST_F(Explore, TheLastAttemptSaysThePlaceIsExploredAndThenItIsRefused) {
    SetStat("Explore Attempts", 1);
    ExploreOnce();
    EXPECT_EQ(Result().rfind(std::string(EXPLORED) + "我找到了 ", 0), 0u) << Result();
    EXPECT_EQ(Stat("Explore Attempts"), 0);

    // With no attempts left the search is turned down before it costs time or raises its event,
    // and the message goes to the fail panel instead of the result.
    const int found = ExploreOnce();
    EXPECT_EQ(found, 0);
    EXPECT_EQ(MinutesSpent(), 0);
    EXPECT_EQ(recorder.Count("StartedExploringTheArea"), 0);
    EXPECT_EQ(FailText(), EXPLORED);
}

TEST_F(Explore, APlaceWithNothingToFindUsesUpItsAttemptsInOneHour) {
    StandAt("Thicket");
    ExploreOnce();
    EXPECT_EQ(Result(), " 我找不到任何有用的东西。");
    EXPECT_EQ(MinutesSpent(), 60);
    // All the attempts go at once, while a place with something to find loses one for each search.
    EXPECT_EQ(Stat("Explore Attempts"), 0);
}

struct DarkCase {
    const char* name;
    const char* light;
    int lowestFailShare;  // in percent
    int highestFailShare;
};

class Darkness : public Explore, public ::testing::WithParamInterface<DarkCase> {};

// Without a light three searches in four are an hour lost; the attempt is kept for daylight.
TEST_P(Darkness, SpoilsMostSearchesWithoutALight) {
    const DarkCase& c = GetParam();
    SetStat("Daylight", DARK);
    if (c.light[0] != '\0') {
        SetItem(c.light, 1);
    }
    int failed = 0;
    constexpr int SEARCHES = 400;
    for (int i = 0; i < SEARCHES; ++i) {
        SetItem("Rope", 0);
        SetItem("Berries", 0);
        SetStat("Explore Attempts", 3);
        const int found = ExploreOnce();
        ASSERT_EQ(MinutesSpent(), 60);
        // Nothing found can stand for a spoiled search, because one that succeeds brings at least
        // one item.
        if (found == 0) {
            ++failed;
            ASSERT_EQ(Result(), "在这样的黑暗中，我找不到任何有用的东西。");
            ASSERT_EQ(Stat("Explore Attempts"), 3);
        } else {
            ASSERT_EQ(Stat("Explore Attempts"), 2);
        }
    }
    // Compared as whole numbers to avoid rounding: without a light, 68 to 83 percent of 400
    // searches means 272 to 332 failures around the expected 300.
    EXPECT_GE(failed * 100, c.lowestFailShare * SEARCHES);
    EXPECT_LE(failed * 100, c.highestFailShare * SEARCHES);
}

INSTANTIATE_TEST_SUITE_P(Table, Darkness,
                         ::testing::Values(DarkCase{"NoLight", "", 68, 83},
                                           DarkCase{"Flashlight", "Flashlight", 0, 0},
                                           DarkCase{"Torch", "Torch", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
