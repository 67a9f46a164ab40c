// Rules of the real content that hang on a counter's high mark: with a mark the count cannot
// reach, the rule is dead without a word.
#include <gtest/gtest.h>

#include "ContentGame.h"
#include "engine/EventBus.h"

namespace ContentTest {
namespace {

class DesignValues : public ContentGame {};

TEST_F(DesignValues, AWellFedEveningTakesTheDaysWithoutFoodAway) {
    StartNewGame("River", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    Counter("Gear/Stats/Days Without Calories")->SetRemainingCountTo(3);
    Counter("Gear/Stats/Calories")->SetRemainingCountTo(2500);
    context->Bus().Raise("NightBegins");
    EXPECT_EQ(Count("Gear/Stats/Days Without Calories"), 0);

    // Half fed is not well fed: the tally stays.
    Counter("Gear/Stats/Days Without Calories")->SetRemainingCountTo(2);
    Counter("Gear/Stats/Calories")->SetRemainingCountTo(900);
    context->Bus().Raise("NightBegins");
    EXPECT_EQ(Count("Gear/Stats/Days Without Calories"), 2);
}

TEST_F(DesignValues, ARestedHealthySurvivorStartsAboveTheHighMarks) {
    StartNewGame("Lake", "PREPARED");
    ASSERT_FALSE(HasFatalFailure());
    // The walk bonus of high energy and the lighter healing of high condition apply at the start.
    EXPECT_TRUE(Counter("Gear/Stats/Energy")->IsHigh());
    EXPECT_TRUE(Counter("Gear/Stats/Condition")->IsHigh());
    Counter("Gear/Stats/Energy")->SetRemainingCountTo(1000);
    EXPECT_FALSE(Counter("Gear/Stats/Energy")->IsHigh());
}

}  // namespace
}  // namespace ContentTest
