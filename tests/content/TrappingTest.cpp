// Trapping and cooking on the real content, through the buttons a player presses: a snare set at
// dusk and looked at in the morning, the traps and the fish kept over a saved and continued game,
// and meat cooked over the fire.
#include <gtest/gtest.h>

#include <string>

#include "content/ContentGame.h"

namespace {

using namespace ContentTest;

const char* const TRAPS = "Screens/Location/Actions/Traps";
const char* const SET_SNARE = "Screens/Traps/Kinds/Snare/Set";
const char* const TRAPS_BACK = "Screens/Traps/Back";
const char* const SNARES = "Systems/Traps/Idle/Placed Snares";
const char* const CAUGHT = "Systems/Traps/Caught/Snared Rabbit";
const char* const FISH_HERE = "Systems/Fishing/Fish/";

class Trapping : public ContentGame {
protected:
    // A new Lake game: it begins on the cabin shore, where a snare can be set.
    void Start(const std::string& difficulty = "SURVIVOR") {
        StartNewGame("Lake", difficulty);
        ASSERT_FALSE(HasFatalFailure());
        PlayOn();
    }

    // Closes what the game shows until the location's actions can be pressed again.
    void PlayOn() {
        for (double waited = 0; waited < 120; waited += SETTLE) {
            runner->RunSeconds(SETTLE);
            if (DismissOne()) {
                continue;
            }
            if (input->IsClickable("Screens/Location/Actions/Travel")) {
                return;
            }
        }
        FAIL() << "the location's actions never came back";
    }

    // On a screen of the camp: presses a button and closes what it shows, staying on the screen.
    void PressAndRead(const std::string& button, const std::string& back) {
        Press(button);
        for (double waited = 0; waited < 30 && !input->IsClickable(back); waited += SETTLE) {
            runner->RunSeconds(SETTLE);
            DismissOne();
        }
    }

    // A placed-trap counter moves between the in-use and idle containers.
    TarnwickGame::MultipleRemaining* Placed() {
        Engine::SceneObject* at = Find("Systems/Traps/InUse/Placed Snares");
        at = at ? at : Find(SNARES);
        return at ? at->GetComponent<TarnwickGame::MultipleRemaining>() : nullptr;
    }

    std::string LastResult() { return Label("Overlays/ActionScreen/Action/Panel/Result/Text"); }
};

TEST_F(Trapping, ASnareSetAtDuskHoldsARabbitInTheMorning) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    Counter("Gear/Items/Rope")->SetRemainingCountTo(3);
    Counter("Systems/Traps/Animals/Rabbits To Snare")->SetRemainingCountTo(5);
    // Three hours of light left: the three snares take an hour and a half to set.
    Counter("Gear/Stats/Daylight")->SetRemainingCountTo(900);

    Press(TRAPS);
    ASSERT_TRUE(Shown(SET_SNARE)) << "the cabin shore allows snares";
    EXPECT_FALSE(Shown("Screens/Traps/Kinds/Deadfall"));
    for (int i = 0; i < 3; ++i) {
        PressAndRead(SET_SNARE, TRAPS_BACK);
    }
    ASSERT_EQ(Placed()->GetRemainingCount(), 3);
    EXPECT_EQ(Count("Gear/Items/Rope"), 0);
    EXPECT_EQ(Label("Screens/Traps/Kinds/Snare/Placed"), "已设下 3 个");
    EXPECT_GE(Count("Gear/Stats/Trap Hours"), 6) << "a fresh trap starts the director's pause";
    // This night the animals are not shy: the pause is over at once.
    Counter("Gear/Stats/Trap Hours")->SetRemainingCountTo(0);
    Press(TRAPS_BACK);
    EXPECT_TRUE(Shown("Screens/Location/Traps/Pictures/Snare")) << "drawn on the place";

    // The night passes (the survivor sleeps through it) and the day begins.
    PlayOn();
    // Night falls at 720 minutes left; a new day begins at 1440.
    for (int i = 0; i < 400 && Count("Gear/Stats/Daylight") <= 1000; ++i) {
        runner->RunSeconds(5);
        DismissOne();
    }
    PlayOn();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Count(CAUGHT), 1)
        << "three snares without a pause catch on most nights, this seed's among them";
    EXPECT_TRUE(Shown("Screens/Location/Traps/Pictures/Snare Catch"));
    EXPECT_TRUE(Shown("Screens/Location/Actions/Traps/Catch/Snared Rabbit")) << "marked";

    Press(TRAPS);
    EXPECT_TRUE(Shown("Screens/Traps/Kinds/Snare/Catch"));
    PressAndRead("Screens/Traps/Check", TRAPS_BACK);
    EXPECT_EQ(Count("Gear/Items/Rabbit Carcass"), 1);
    EXPECT_EQ(Count(CAUGHT), 0);
    PressAndRead("Screens/Traps/Collect", TRAPS_BACK);
    EXPECT_EQ(Count("Gear/Items/Rope"), 3) << "the snares come down as rope";
    EXPECT_EQ(Placed()->GetRemainingCount(), 0);
    Press(TRAPS_BACK);
    EXPECT_FALSE(Shown("Screens/Location/Traps/Pictures/Snare"));
    EXPECT_FALSE(Shown("Screens/Location/Actions/Traps/Catch/Snared Rabbit"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Trapping, TrapsAndFishOutlastASavedAndContinuedGame) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    Counter("Gear/Items/Rope")->SetRemainingCountTo(2);
    Press(TRAPS);
    PressAndRead(SET_SNARE, TRAPS_BACK);
    PressAndRead(SET_SNARE, TRAPS_BACK);
    Press(TRAPS_BACK);
    PlayOn();
    Counter("Gear/Stats/Trap Hours")->SetRemainingCountTo(17);
    Counter(CAUGHT)->SetRemainingCountTo(1);
    Counter("Systems/Traps/Animals/Rabbits To Snare")->SetRemainingCountTo(4);
    Counter(std::string(FISH_HERE) + "Small Fish Here")->SetRemainingCountTo(3);
    Counter(std::string(FISH_HERE) + "Big Fish Here")->SetRemainingCountTo(1);
    Counter(std::string(FISH_HERE) + "Eel Here")->SetRemainingCountTo(2);
    Counter("Gear/Items/Bait")->SetRemainingCountTo(5);

    context->SendApplicationPause(true);
    runner->RunSeconds(1);
    context->SendApplicationPause(false);
    scenes->LoadScene("mainmenu");
    WaitForScene("mainmenu");
    runner->RunSeconds(1);
    Press("Screens/Home/Continue");
    WaitForScene("survival");
    PlayOn();
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_NE(Find("Systems/Traps/InUse/Placed Snares"), nullptr) << "collecting still sees them";
    EXPECT_EQ(Placed()->GetRemainingCount(), 2);
    EXPECT_EQ(Count("Gear/Stats/Trap Hours"), 17);
    EXPECT_EQ(Count(CAUGHT), 1);
    EXPECT_EQ(Count("Systems/Traps/Animals/Rabbits To Snare"), 4);
    EXPECT_EQ(Count(std::string(FISH_HERE) + "Small Fish Here"), 3);
    EXPECT_EQ(Count(std::string(FISH_HERE) + "Big Fish Here"), 1);
    EXPECT_EQ(Count(std::string(FISH_HERE) + "Eel Here"), 2);
    EXPECT_EQ(Count("Gear/Items/Bait"), 5);
    EXPECT_TRUE(Shown("Screens/Location/Traps/Pictures/Snare"));
    EXPECT_TRUE(Shown("Screens/Location/Actions/Fishing"));
    Press(TRAPS);
    EXPECT_TRUE(Shown(SET_SNARE)) << "the continued game shows the place's traps again";
    EXPECT_EQ(Label("Screens/Traps/Kinds/Snare/Placed"), "已设下 2 个");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Trapping, RawMeatIsCookedOverTheBurningFire) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    Counter("Gear/Items/Raw Meat")->SetRemainingCountTo(2);
    Counter("Gear/Stats/Campfire")->SetRemainingCountTo(0);
    Press("Screens/Location/Actions/Fire");
    EXPECT_FALSE(Shown("Screens/Fire/Cooking/Row")) << "nothing cooks on a cold fire";
    Counter("Gear/Stats/Campfire")->SetRemainingCountTo(120);
    runner->RunSeconds(SETTLE);
    ASSERT_TRUE(Shown("Screens/Fire/Cooking/Row/Buttons/Meat"));
    PressAndRead("Screens/Fire/Cooking/Row/Buttons/Meat", "Screens/Fire/Back");
    EXPECT_EQ(Count("Gear/Items/Raw Meat"), 1);
    EXPECT_EQ(Count("Gear/Items/Cooked Meat"), 1);
    Press("Screens/Fire/Back");
    PlayOn();

    const int calories = Count("Gear/Stats/Calories");
    Counter("Gear/Stats/Calories")->SetRemainingCountTo(calories / 2);
    Consume("Food", "Cooked Meat", "Eat");
    runner->RunSeconds(3);
    EXPECT_EQ(Count("Gear/Items/Cooked Meat"), 0);
    EXPECT_GT(Count("Gear/Stats/Calories"), calories / 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
