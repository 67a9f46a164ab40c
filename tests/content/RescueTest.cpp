// The rescue, exploring and foraging played through the real buttons of the real content: a
// signal fire piled on the campfire brings the helicopter at midday and ends the game on the
// rescue's victory screen, unscored; a forage and an exploration bring something home.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ContentGame.h"
#include "gamestate/GameStateHandler.h"

namespace ContentTest {
namespace {

const char* const CAMPFIRE = "Gear/Stats/Campfire";
const char* const FIRE_STARTER = "Screens/Fire/Tools/Buttons/Fire Starter";
// A minute before the helicopter's midday pass.
constexpr int BEFORE_MIDDAY = 1101;

class Wilds : public ContentGame {
protected:
    void SetUp() override {
        ContentGame::SetUp();
        context->Logger().AddListener([this](const Engine::LogLine& line) {
            if (line.level == Engine::LogLevel::Warning) {
                warnings.push_back(line.message);
            }
        });
    }

    // Closes what the game shows until one of these can be pressed again.
    void PlayOn(const std::vector<const char*>& until = {"Screens/Location/Actions/Travel",
                                                         "Screens/Fire/Back",
                                                         "Screens/Explore/Back"}) {
        for (double waited = 0; waited < 120; waited += SETTLE) {
            runner->RunSeconds(SETTLE);
            if (DismissOne()) {
                continue;
            }
            for (const char* button : until) {
                if (input->IsClickable(button)) {
                    return;
                }
            }
        }
        FAIL() << "the page's buttons never came back";
    }

    void SetCount(const std::string& path, int count) {
        if (auto* counter = Counter(path)) {
            counter->SetRemainingCountTo(count);
        }
    }

    std::vector<std::string> warnings;
};

TEST_F(Wilds, ASignalFireBringsTheHelicopterAndTheRescueEndsTheGameUnscored) {
    StartNewGame("Lake", "PREPARED");
    ASSERT_FALSE(HasFatalFailure());
    PlayOn();
    // Three weeks at the first place, where a helicopter can land.
    SetCount("Gear/Stats/Days Survived", 22);
    SetCount("Gear/Items/Firewood", 6);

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
    Press("Screens/Fire/Signal/Light");
    PlayOn();
    EXPECT_EQ(Count("Gear/Items/Firewood"), 3);
    ASSERT_GT(Count("Gear/Stats/Signal Fire"), 200);
    EXPECT_NE(Label("Screens/Fire/Signal/Smoke").find("浓烟"), std::string::npos);
    Press("Screens/Fire/Back");

    // Midday comes by the clock; the helicopter does not come every day.
    auto* cutscene = Find("Overlays/CutScene");
    bool came = false;
    for (int day = 0; day < 12 && !came; ++day) {
        SetCount("Gear/Stats/Helicopter Flights", 0);
        SetCount("Gear/Stats/Daylight", BEFORE_MIDDAY);
        runner->RunSeconds(7);
        came = cutscene && Shown("Overlays/CutScene/Panel");
    }
    ASSERT_TRUE(came) << "no helicopter came in twelve middays";
    runner->RunSeconds(8.5);
    auto* state = Find("Systems/GameState")->GetComponent<TarnwickGame::GameStateHandler>();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->GetGameOverReason(),
              TarnwickGame::GameStateHandler::GAMEOVER_WON_BY_HELICOPTERRESCUE);
    runner->RunSeconds(6);
    EXPECT_FALSE(Shown("Overlays/CutScene/Panel"));
    EXPECT_TRUE(Shown("Overlays/Victory/Rescue"));
    EXPECT_FALSE(Shown("Overlays/Victory/Safety"));
    EXPECT_EQ(Label("Overlays/Victory/Rescue/Title"), "你获救了！");
    EXPECT_TRUE(Shown("Overlays/Victory/Rescue/Helicopter"));
    EXPECT_TRUE(input->IsClickable("Overlays/Victory/MainMenu"));
    // A rescue is not scored into the highscores.
    EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                        "no helicopter rescue score saving at this point"),
              warnings.end());
    EXPECT_FALSE(std::filesystem::exists(dataDir / "p1_score.dat"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Wilds, AForageAndAnExplorationBringSomethingHome) {
    StartNewGame("Lake", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    PlayOn();
    const char* const FORAGED[] = {"Gear/Items/Wild Berries", "Gear/Items/Dry Moss",
                                   "Gear/Items/Firewood", "Gear/Items/Tinder"};
    auto held = [&] {
        int total = 0;
        for (const char* item : FORAGED) {
            total += Count(item);
        }
        return total;
    };
    const int before = held();
    Press("Screens/Location/Actions/Explore");
    const int forages = Count("Gear/Stats/Forages");
    Press("Screens/Explore/Forage");
    PlayOn();
    EXPECT_EQ(held(), before + 1);
    EXPECT_EQ(Count("Gear/Stats/Forages"), forages - 1);
    EXPECT_EQ(Label("Screens/Explore/Forage Left"), "还能觅食 " + std::to_string(forages - 1));

    // The first place of the lake holds firewood and berries for an explorer.
    const int wood = Count("Gear/Items/Firewood") + Count("Gear/Items/Wild Berries");
    Press("Screens/Explore/Explore");
    PlayOn();
    EXPECT_GE(Count("Gear/Items/Firewood") + Count("Gear/Items/Wild Berries"), wood + 1);
    Press("Screens/Explore/Back");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Wilds, OnlyTheWildernessPlayedHasItsEncountersStanding) {
    StartNewGame("River", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    PlayOn();
    EXPECT_TRUE(Shown("Systems/Encounters/River"));
    for (const char* other : {"Lake", "Mountains", "Swamp"}) {
        EXPECT_FALSE(Shown(std::string("Systems/Encounters/") + other)) << other;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// An encounter used up stays used up in a continued game, and the search attempts left at a
// place stay spent.
TEST_F(Wilds, AContinuedGameKeepsUsedEncountersAndSpentSearches) {
    StartNewGame("Lake", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    PlayOn();
    const std::string ice = "Systems/Encounters/Lake/Minor/Sharp Ice";
    Counter(ice)->SetRemainingCountTo(0);
    ASSERT_TRUE(Find("Systems/Encounters/Lake/Used/Sharp Ice"));
    Press("Screens/Location/Actions/Explore");
    Press("Screens/Explore/Forage");
    PlayOn();
    const int forages = Count("Gear/Stats/Forages");

    context->SendApplicationPause(true);
    runner->RunSeconds(1);  // the save writes a file a frame
    context->SendApplicationPause(false);
    scenes->LoadScene("mainmenu");
    WaitForScene("mainmenu");
    runner->RunSeconds(1);
    Press("Screens/Home/Continue");
    WaitForScene("survival");
    runner->RunSeconds(1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Find(ice));
    EXPECT_TRUE(Find("Systems/Encounters/Lake/Used/Sharp Ice"));
    EXPECT_EQ(Count("Gear/Stats/Forages"), forages);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A snake's strike, as the snake encounters leave it, is the bite of the wound rules: venom,
// spent energy and a blow to condition; venom grows by the hour and kills within two unless a
// rest cures it (or the condition it drains gives out first).
TEST_F(Wilds, ASnakesStrikeBitesAndItsVenomKillsWithinTwoHours) {
    StartNewGame("Lake", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    PlayOn();
    Counter("Gear/Stats/Snake Strike")->IncreaseRemainingCountBy(1);
    EXPECT_EQ(Count("Gear/Stats/Snakebite"), 1);
    EXPECT_EQ(Count("Gear/Stats/Energy"), 0);
    EXPECT_LT(Count("Gear/Stats/Condition"), 76);
    PlayOn();

    auto* state = Find("Systems/GameState")->GetComponent<TarnwickGame::GameStateHandler>();
    ASSERT_NE(state, nullptr);
    // An hour's search at a time, until the game is over.
    Press("Screens/Location/Actions/Explore");
    for (int hour = 0; hour < 2 && !state->GetIsGameOver(); ++hour) {
        Press("Screens/Explore/Explore");
        for (double waited = 0; waited < 60 && !state->GetIsGameOver(); waited += SETTLE) {
            runner->RunSeconds(SETTLE);
            if (!DismissOne() && input->IsClickable("Screens/Explore/Back")) {
                break;
            }
        }
        EXPECT_EQ(Count("Gear/Stats/Snake Strike"), 0) << "the strike is over within the hour";
    }
    runner->RunSeconds(1);
    ASSERT_TRUE(state->GetIsGameOver());
    const int reason = state->GetGameOverReason();
    EXPECT_TRUE(reason == TarnwickGame::GameStateHandler::GAMEOVER_LOST_BY_VENOM ||
                reason == TarnwickGame::GameStateHandler::GAMEOVER_LOST_BY_CONDITION_ZERO)
        << reason;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace ContentTest
