// The careful player's rain catcher on the real content: with a trash bag in the pack it sets a
// catcher when it rains at the camp, and pours the rain into its empty bottles; without a bag it
// sets none.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/ContentGame.h"
#include "sim/CarefulStrategy.h"
#include "sim/SimGame.h"
#include "sim/SimScreen.h"

namespace {

using TarnwickSim::SimGame;

class CarefulRainwater : public ContentTest::ContentGame {
protected:
    // An evening in the rain at the first place: the careful player stays for the night and moves
    // until it would walk on in the morning (that last move is not made).
    std::vector<std::string> RainyEvening(int bags) {
        StartNewGame("Lake", "SURVIVOR");
        if (HasFatalFailure()) {
            return {};
        }
        Press("Overlays/CutScene/Panel/Skip");
        while (DismissOne()) {
        }
        Counter("Gear/Items/Trash Bag")->SetRemainingCountTo(bags);
        Counter("Gear/Items/Water Bottle")->SetRemainingCountTo(2);
        Counter("Gear/Stats/Rain")->SetRemainingCountTo(600);
        Counter("Gear/Stats/Daylight")->SetRemainingCountTo(890);
        runner->RunSeconds(4);
        TarnwickSim::SimScreen screen(*context);
        Engine::Random choices(5);
        std::vector<std::string> clicks;
        for (int moves = 0; moves < 400; ++moves) {
            runner->RunSeconds(SimGame::SETTLE_SECONDS);
            const TarnwickSim::SimMove move = careful.NextMove(screen, choices);
            if (move.click.empty()) {
                SimGame::RunIdle(*runner, move.waitSeconds);
                continue;
            }
            if (move.click == "Screens/Location/Actions/Travel") {
                break;
            }
            clicks.push_back(move.click);
            screen.Click(move.click);
        }
        return clicks;
    }
    static int Pressed(const std::vector<std::string>& clicks, const std::string& button) {
        return static_cast<int>(std::count(clicks.begin(), clicks.end(), button));
    }

    TarnwickSim::CarefulStrategy careful;
};

TEST_F(CarefulRainwater, WithABagItSetsACatcherInTheRainAndPoursItIntoTheBottles) {
    const auto clicks = RainyEvening(1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Pressed(clicks, "Screens/Shelter/Rain Catcher/Build"), 1);
    EXPECT_EQ(Count("Gear/Items/Trash Bag"), 0);
    // Pouring out its water leaves it one catcher, drained or not.
    EXPECT_EQ(Count("Gear/Stats/Rain Catcher"), 1);
    const int pours = Pressed(clicks, "Screens/Water/Source/Fill");
    EXPECT_GE(pours, 1);
    EXPECT_EQ(careful.Tallies().at("rainwater poured"), pours);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CarefulRainwater, WithoutABagItSetsNone) {
    const auto clicks = RainyEvening(0);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Pressed(clicks, "Screens/Shelter/Rain Catcher/Build"), 0);
    EXPECT_EQ(Pressed(clicks, "Screens/Water/Source/Fill"), 0);
    EXPECT_EQ(Count("Gear/Stats/Rain Catcher"), 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
