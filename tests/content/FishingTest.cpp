// Fishing on the real content, through the location page's fishing button and the fishing
// screen's rod and spear as a player presses them, and the catch eaten from the inventory.
#include <gtest/gtest.h>

#include <string>

#include "content/ContentGame.h"

namespace {

using namespace ContentTest;

const char* const FISHING = "Screens/Location/Actions/Fishing";
const char* const ROD = "Screens/Fishing/Rod";
const char* const SPEAR = "Screens/Fishing/Spear";
const char* const BACK = "Screens/Fishing/Back";
const char* const HERE = "Systems/Fishing/Fish/";

class Fishing : public ContentGame {
protected:
    // A new Lake game: it begins on the cabin shore, where there are fish.
    void Start() {
        StartNewGame("Lake", "SURVIVOR");
        ASSERT_FALSE(HasFatalFailure());
        PlayOn();
    }

    // Closes what the game shows until the location's actions can be pressed again.
    void PlayOn() { PlayOnUntil({"Screens/Location/Actions/Travel"}); }

    void FishHere(int small, int big, int eel) {
        Counter(std::string(HERE) + "Small Fish Here")->SetRemainingCountTo(small);
        Counter(std::string(HERE) + "Big Fish Here")->SetRemainingCountTo(big);
        Counter(std::string(HERE) + "Eel Here")->SetRemainingCountTo(eel);
    }

    // One try from the location page: onto the fishing screen, the way pressed, what it shows
    // read and closed, and back.
    void Cast(const char* way) {
        Press(FISHING);
        Press(way);
        for (double waited = 0; waited < 30 && !input->IsClickable(BACK); waited += SETTLE) {
            runner->RunSeconds(SETTLE);
            DismissOne();
        }
        Press(BACK);
        PlayOn();
    }

    void SetNight(bool night) {
        Counter("Gear/Stats/Daylight")->SetRemainingCountTo(night ? 300 : 1200);
    }
};

TEST_F(Fishing, ARodWithBaitLandsTheBigFishWhichIsEaten) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Shown(FISHING)) << "the cabin shore has fish";
    Counter("Gear/Items/Fishing Kit")->SetRemainingCountTo(1);
    Counter("Gear/Items/Bait")->SetRemainingCountTo(10);
    FishHere(2, 1, 0);
    int casts = 0;
    while (Count("Gear/Items/Big Fish") == 0 && casts < 40) {
        SetNight(false);
        Cast(ROD);
        ++casts;
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_EQ(Count("Gear/Items/Big Fish"), 1) << "a rod bites about 40 times in 99";
    EXPECT_EQ(Count(std::string(HERE) + "Big Fish Here"), 0);
    EXPECT_EQ(Count("Gear/Stats/Caught Fish"), 1);
    EXPECT_LE(Count("Gear/Items/Bait"), 9);

    const int calories = Count("Gear/Stats/Calories");
    Counter("Gear/Stats/Calories")->SetRemainingCountTo(calories / 2);
    Consume("Food", "Big Fish", "Eat");
    runner->RunSeconds(3);
    EXPECT_EQ(Count("Gear/Items/Big Fish"), 0);
    EXPECT_GT(Count("Gear/Stats/Calories"), calories / 2);
}

TEST_F(Fishing, TheSpearWantsLightAndTheRodBait) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    FishHere(2, 0, 0);
    Counter("Gear/Items/Wooden Spear")->SetRemainingCountTo(1);
    SetNight(true);
    Press(FISHING);
    Press(SPEAR);
    EXPECT_TRUE(Shown("Overlays/ActionScreen/Fail"));
    EXPECT_EQ(Label("Overlays/ActionScreen/Fail/Panel/Text"), "在这黑暗中看不到任何鱼。");
    Press("Overlays/ActionScreen/Fail/Panel/Close");

    Counter("Gear/Items/Fishing Kit")->SetRemainingCountTo(1);
    Counter("Gear/Items/Bait")->SetRemainingCountTo(0);
    Press(ROD);
    EXPECT_TRUE(Shown("Overlays/ActionScreen/Notification"));
    EXPECT_EQ(Label("Overlays/ActionScreen/Notification/Panel/Text"), "我需要鱼饵钓鱼. ");
}

TEST_F(Fishing, AFishingKitComesWithBait) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    Counter("Gear/Items/Fishing Kit")->SetRemainingCountTo(0);
    const int bait = Count("Gear/Items/Bait");
    Counter("Gear/Items/Fishing Kit")->IncreaseRemainingCountByOne();
    EXPECT_EQ(Count("Gear/Items/Bait"), bait + 2);
}

}  // namespace
