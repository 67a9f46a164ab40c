// A game saved when the application goes to the background is continued from the main menu of
// the real content with everything the player left: every saved counter, the location, both
// offered paths and the difficulty.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ContentGame.h"
#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "core/SaveDataArray.h"
#include "world/NextLocationPath.h"
#include "world/ScenarioHandler.h"
#include "world/ScenarioLocation.h"

namespace ContentTest {
namespace {

struct Snapshot {
    std::map<std::string, int> counts;
    std::string location;
    std::string pathA;
    std::string pathB;
    int difficulty = -1;
};

class ContinueGame : public ContentGame {
protected:
    template <class T>
    T* First() const {
        return context->ActiveScene()->FindFirst<T>();
    }

    // Closes what the game shows (the opening, a walk's result) until the location's actions can
    // be pressed again.
    void PlayOn() {
        for (double waited = 0; waited < 120; waited += SETTLE) {
            runner->RunSeconds(SETTLE);
            if (DismissOne()) {
                continue;
            }
            if (Shown("Screens/Location/Actions") &&
                input->IsClickable("Screens/Location/Actions/Travel")) {
                return;
            }
        }
        FAIL() << "the location's actions never came back";
    }

    Snapshot Take() const {
        Snapshot s;
        for (TarnwickGame::MultipleRemaining* counter :
             First<TarnwickGame::SaveDataArray>()->GetMultipleRemainingList()) {
            s.counts[counter->GetUniqueId()] = counter->GetRemainingCount();
        }
        // The seconds played go on counting from the saved count while the test plays on.
        s.counts.erase("Game_Seconds");
        s.location = First<TarnwickGame::ScenarioHandler>()->GetCurrentLocationSceneObjectName();
        auto paths = context->ActiveScene()->FindAll<TarnwickGame::NextLocationPath>();
        EXPECT_GE(paths.size(), 2u);
        auto name = [](TarnwickGame::NextLocationPath* path) {
            auto* location = path->GetArriveToLocation();
            return location ? location->Object().Name() : std::string("(none)");
        };
        if (paths.size() >= 2) {
            s.pathA = name(paths[0]);
            s.pathB = name(paths[1]);
        }
        s.difficulty = First<TarnwickGame::GameDifficulty>()->GetCurrentDifficulty();
        return s;
    }
};

TEST_F(ContinueGame, SavedOnPauseAndContinuedFromTheMainMenuWithEverythingBack) {
    StartNewGame("River", "EXTREME");
    ASSERT_FALSE(HasFatalFailure());
    PlayOn();
    // One walk, so that the game is no longer the one a new game would set up.
    Press("Screens/Location/Actions/Travel");
    Press("Screens/Travel/PathA");
    PlayOn();
    ASSERT_FALSE(HasFatalFailure());
    const Snapshot before = Take();
    ASSERT_GT(before.counts.size(), 10u);
    ASSERT_EQ(before.difficulty, 30);

    SaveAndContinue([this] {
        // What happens after the save is not kept: the continued game is the saved one.
        First<TarnwickGame::SaveDataArray>()
            ->GetMultipleRemainingList()
            .front()
            ->SetRemainingCountTo(-7);
    });
    ASSERT_FALSE(HasFatalFailure());

    const Snapshot after = Take();
    EXPECT_EQ(after.counts, before.counts);
    EXPECT_EQ(after.location, before.location);
    EXPECT_EQ(after.pathA, before.pathA);
    EXPECT_EQ(after.pathB, before.pathB);
    EXPECT_EQ(after.difficulty, 30);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ContinueGame, AGreatLocationUsedBeforeTheSaveIsNotOfferedAgain) {
    StartNewGame("Lake", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    PlayOn();
    ASSERT_FALSE(HasFatalFailure());
    // The cabin has been found and used: its counter of offers is spent and it moved away.
    Counter("World/Lake/Locations/Great/Ranger Cabin")->ReduceRemainingCountToZero();
    ASSERT_NE(Find("World/Lake/Visited/Ranger Cabin"), nullptr);

    SaveAndContinue([] {});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Find("World/Lake/Locations/Great/Ranger Cabin"), nullptr);
    ASSERT_NE(Find("World/Lake/Visited/Ranger Cabin"), nullptr);
    EXPECT_EQ(Count("World/Lake/Visited/Ranger Cabin"), 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace ContentTest
