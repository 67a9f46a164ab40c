// The careful player's traps on the real content: at dusk it sets every snare it carries, made
// at the crafting screen, before the rope is tied, and stops when the pack has none left.
#include "sim/CarefulTrapper.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "sim/SimPageGame.h"

namespace {

using TarnwickSim::CarefulTrapper;
using TarnwickSim::SimMove;

struct Case {
    const char* name;
    int snares;
    int rope;
    int placed;
};

class Trapper : public SimTest::SimPageGame, public ::testing::WithParamInterface<Case> {
protected:
    // The player's moves on the traps screen until it leaves, closing what the game shows.
    void VisitTrapsScreen() {
        for (int move = 0; move < 60; ++move) {
            runner->RunSeconds(ContentTest::SETTLE);
            if (DismissOne() || Shown("Overlays/ActionScreen/Action")) {
                continue;
            }
            if (!screen->IsClickable(CarefulTrapper::BACK)) {
                return;
            }
            const SimMove next = trapper.OnTraps(*screen);
            if (!next.click.empty()) {
                screen->Click(next.click);
            }
        }
        ADD_FAILURE() << "the player never left the traps screen";
    }
    int Placed() {
        Engine::SceneObject* at = Find("Systems/Traps/InUse/Placed Snares");
        return at ? at->GetComponent<TarnwickGame::MultipleRemaining>()->GetRemainingCount() : 0;
    }

    CarefulTrapper trapper;
    std::map<std::string, int> tallies;
};

TEST_P(Trapper, AtDuskEverySnareInThePackIsSet) {
    const Case c = GetParam();
    Begin();
    ASSERT_FALSE(HasFatalFailure());
    Counter("Gear/Items/Snare")->SetRemainingCountTo(c.snares);
    Counter("Gear/Items/Rope")->SetRemainingCountTo(c.rope);
    const SimMove open = trapper.OnLocation(*screen, true, 0, 0);
    ASSERT_EQ(open.click, CarefulTrapper::OPEN);
    screen->Click(open.click);
    VisitTrapsScreen();
    EXPECT_EQ(Placed(), c.placed);
    EXPECT_EQ(Count("Gear/Items/Snare") + Count("Gear/Items/Rope"), c.snares + c.rope - c.placed);
    EXPECT_TRUE(trapper.StaysTheNight());
    trapper.AddTallies(tallies);
    EXPECT_EQ(tallies["traps set"], c.placed);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Packs, Trapper,
                         ::testing::Values(Case{"TwoCraftedSnares", 2, 0, 2},
                                           Case{"ASnareAndARope", 1, 1, 2},
                                           Case{"MoreThanThePlaceHolds", 3, 2, 3}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return info.param.name;
                         });

}  // namespace
