// The careful player's use of the place on the real content: once the search may have begun it
// keeps a signal fire smoking over midday and stays until the helicopter has passed; in the late
// hours of daylight it explores and forages, once each at a place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentGame.h"
#include "sim/CarefulStrategy.h"
#include "sim/SimGame.h"
#include "sim/SimScreen.h"

namespace {

using TarnwickSim::SimGame;

class CarefulWilds : public ContentTest::ContentGame {
protected:
    // Lets the careful player make moves until the daylight counter falls to `until` or the
    // game ends; returns the buttons it pressed.
    std::vector<std::string> PlayUntilDaylight(int until) {
        TarnwickSim::SimScreen screen(*context);
        Engine::Random choices(5);
        std::vector<std::string> clicks;
        for (int moves = 0; moves < 400 && Count("Gear/Stats/Daylight") > until; ++moves) {
            runner->RunSeconds(SimGame::SETTLE_SECONDS);
            if (Shown("Overlays/Victory")) {
                break;
            }
            maxSmoke = std::max(maxSmoke, Count("Gear/Stats/Signal Fire"));
            const TarnwickSim::SimMove move = careful.NextMove(screen, choices);
            if (move.click.empty()) {
                SimGame::RunIdle(*runner, move.waitSeconds);
                continue;
            }
            clicks.push_back(move.click);
            screen.Click(move.click);
        }
        return clicks;
    }

    // The opening's lines are skipped, so that the day starts where the test sets it.
    void SkipTheOpening() {
        Press("Overlays/CutScene/Panel/Skip");
        while (DismissOne()) {
        }
    }

    TarnwickSim::CarefulStrategy careful;
    int maxSmoke = 0;
};

TEST_F(CarefulWilds, SignalsOverMiddayOnceTheSearchMayHaveBegunAndWaitsForIt) {
    StartNewGame("Lake", "PREPARED");
    ASSERT_FALSE(HasFatalFailure());
    SkipTheOpening();
    Counter("Gear/Stats/Days Survived")->SetRemainingCountTo(22);
    Counter("Gear/Items/Firewood")->SetRemainingCountTo(5);
    Counter("Gear/Stats/Daylight")->SetRemainingCountTo(1250);  // about 9 hours of light left
    // The status line tells the day once a day has passed.
    context->Bus().Raise("SurvivedAnotherDay", Engine::RaiseMode::ListenerOptional);
    // Until after the helicopter's midday pass.
    const std::vector<std::string> clicks = PlayUntilDaylight(1090);
    EXPECT_GT(maxSmoke, 0) << "no signal fire was lit";
    for (const std::string& click : clicks) {
        EXPECT_NE(click, "Screens/Location/Actions/Travel") << "walked on before midday";
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CarefulWilds, ExploresAndForagesOnceAPlaceInTheLateHoursOfLight) {
    StartNewGame("Lake", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    SkipTheOpening();
    // The hour line shows the hours begun: "3" for the last three hours but one.
    Counter("Gear/Stats/Daylight")->SetRemainingCountTo(890);
    runner->RunSeconds(4);  // the hour line shows it from the next game minute on
    const std::vector<std::string> clicks = PlayUntilDaylight(730);
    int explored = 0;
    int foraged = 0;
    for (const std::string& click : clicks) {
        explored += click == "Screens/Explore/Explore" ? 1 : 0;
        foraged += click == "Screens/Explore/Forage" ? 1 : 0;
    }
    EXPECT_EQ(explored, 1);
    EXPECT_EQ(foraged, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
