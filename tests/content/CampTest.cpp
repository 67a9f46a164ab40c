// The camp played through the real buttons of the real content: wood gathered, tinder shaved, a
// fire lit and fed, bottles filled and boiled over it; a bull moose in the way of the wood; and a
// burning fire that a saved game keeps; each fire attempt in the analytics file.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ContentGame.h"
#include "core/SaveDataArray.h"

namespace ContentTest {
namespace {

const char* const CAMPFIRE = "Gear/Stats/Campfire";
const char* const FIRE_STARTER = "Screens/Fire/Tools/Buttons/Fire Starter";

class Camp : public ContentGame {
protected:
    // Closes what the game shows until the location's actions can be pressed again.
    void PlayOn() {
        PlayOnUntil({"Screens/Location/Actions/Travel", "Screens/Fire/Back", "Screens/Water/Back"});
    }

    // Tries the fire starter until the flame has taken (the easiest level's dice favour each
    // next attempt after a failure).
    void LightTheFire() {
        Press("Screens/Location/Actions/Fire");
        for (int attempt = 0; attempt < 6 && Count(CAMPFIRE) == 0; ++attempt) {
            if (!input->IsClickable(FIRE_STARTER)) {
                Press("Screens/Fire/Shave");
                PlayOn();
            }
            Press(FIRE_STARTER);
            PlayOn();
        }
        ASSERT_GT(Count(CAMPFIRE), 0) << "the fire never caught";
    }
};

TEST_F(Camp, GatherLightFeedFetchAndBoilThroughTheButtons) {
    StartNewGame("Lake", "PREPARED");
    ASSERT_FALSE(HasFatalFailure());
    PlayOn();
    ASSERT_TRUE(Shown("Screens/Location/Actions/Wood"));

    Press("Screens/Location/Actions/Wood");
    PlayOn();
    const int wood = Count("Gear/Items/Firewood");
    EXPECT_GE(wood, 2);  // by day without an axe: 2 or 3
    EXPECT_LE(wood, 3);
    EXPECT_EQ(Label("Screens/Location/Actions/Wood/Count"), "木柴 " + std::to_string(wood));

    LightTheFire();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Shown("Screens/Location/Camp/Fire Picture"));
    EXPECT_TRUE(Shown("Gear/Items/Torch")) << "the torch is lit from the fire";
    const int lit = Count(CAMPFIRE);
    const int woodLeft = Count("Gear/Items/Firewood");
    ASSERT_GT(woodLeft, 0);
    Press("Screens/Fire/Feed/Firewood");
    EXPECT_EQ(Count(CAMPFIRE), lit + 60);
    EXPECT_EQ(Count("Gear/Items/Firewood"), woodLeft - 1);
    Press("Screens/Fire/Back");

    // The lake fills the empty bottles with wild water, and the fire makes it safe. The start
    // may carry its bottles full: one is emptied for the fill.
    if (Count("Gear/Items/Water Bottle") == 0) {
        Counter("Gear/Items/Water Bottle")->IncreaseRemainingCountBy(1);
    }
    Press("Screens/Location/Actions/Water");
    Press("Screens/Water/Here");
    PlayOn();
    Press("Screens/Water/Back");
    const int unsafe = Count("Gear/Items/Unsafe Water Bottle");
    const int safe = Count("Gear/Items/Safe Water Bottle");
    ASSERT_GT(unsafe, 0) << "the empty bottle was not filled";
    Press("Screens/Location/Actions/Fire");
    Press("Screens/Fire/Feed/Boil");
    PlayOn();
    EXPECT_EQ(Count("Gear/Items/Unsafe Water Bottle"), 0);
    EXPECT_EQ(Count("Gear/Items/Safe Water Bottle"), safe + unsafe);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Each attempt at the fire is reported with its tool, whatever its outcome, after the game's
// start; the data folder's analytics file keeps them in order.
TEST_F(Camp, EachFireAttemptGoesToTheAnalyticsFileWithItsTool) {
    StartNewGame("Lake", "PREPARED");
    ASSERT_FALSE(HasFatalFailure());
    PlayOn();
    Press("Screens/Location/Actions/Wood");
    PlayOn();
    LightTheFire();
    ASSERT_FALSE(HasFatalFailure());
    std::ifstream file(dataDir / "analytics.jsonl");
    std::vector<std::string> events;
    int attempts = 0;
    const std::string tool = Find("Gear/Items/Fire Starter")
                                 ->GetComponent<TarnwickGame::MultipleRemaining>()
                                 ->GetItemName();
    for (std::string line; std::getline(file, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["event"] == "PREPARED_firecraft") {
            ++attempts;
            EXPECT_EQ(event["parameters"]["tool"], tool);
        } else {
            events.push_back(event["event"].get<std::string>());
        }
    }
    EXPECT_EQ(events, (std::vector<std::string>{"NewGame", "PREPARED_startingGear"}));
    EXPECT_GE(attempts, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The moose covers the wood button while it stands there; pressing it says why and gathers
// nothing, and when its hours are up the wood can be had again.
TEST_F(Camp, ABullMooseKeepsTheWoodUntilItLeaves) {
    StartNewGame("Lake", "PREPARED");
    ASSERT_FALSE(HasFatalFailure());
    PlayOn();
    Counter("Gear/Stats/Bull Moose")->SetRemainingCountTo(1);
    runner->RunFrame();
    ASSERT_TRUE(Shown("Screens/Location/Actions/Wood/Moose"));
    const int wood = Count("Gear/Items/Firewood");
    Press("Screens/Location/Actions/Wood/Moose");
    EXPECT_EQ(Label("Overlays/ActionScreen/Notification/Panel/Text"),
              "附近站着一只巨大的公驼鹿。在那只野兽离开之前，我无法得到任何木材.");
    EXPECT_EQ(Count("Gear/Items/Firewood"), wood);

    Counter("Gear/Stats/Bull Moose")->SetRemainingCountTo(0);
    runner->RunFrame();
    EXPECT_FALSE(Shown("Screens/Location/Actions/Wood/Moose"));
    EXPECT_TRUE(Shown("Screens/Location/Actions/Wood"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Camp, ASavedAndContinuedGameKeepsTheFireBurning) {
    StartNewGame("Lake", "PREPARED");
    ASSERT_FALSE(HasFatalFailure());
    PlayOn();
    Press("Screens/Location/Actions/Wood");
    PlayOn();
    LightTheFire();
    ASSERT_FALSE(HasFatalFailure());
    Press("Screens/Fire/Feed/Firewood");
    const int minutes = Count(CAMPFIRE);

    SaveAndContinue();
    runner->RunSeconds(1);
    ASSERT_FALSE(HasFatalFailure());
    // A second of play may burn one minute; the rest of the fire is the saved one.
    EXPECT_LE(Count(CAMPFIRE), minutes);
    EXPECT_GE(Count(CAMPFIRE), minutes - 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace ContentTest
