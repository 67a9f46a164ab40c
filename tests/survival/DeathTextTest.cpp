// The closing sentences of the death screens: the five wordings, the singular that three of them
// know, and the label following the counters while the screen shows.
#include "survival/DeathText.h"

#include <gtest/gtest.h>
#include <functional>

#include "engine/ui/Text.h"
#include "survival/PerishedByConditionDropsZero.h"
#include "survival/PerishedByDehydration.h"
#include "survival/PerishedByFatalWound.h"
#include "survival/PerishedByHypothermia.h"
#include "survival/PerishedBySnakebite.h"
#include "survival/SurvivalTestKit.h"

namespace {

using namespace TarnwickGame;
using SurvivalTest::MakeCounter;

// The scene with both counters and the label, shared by most tests below. Members are initialised
// in the order of their declaration, so scene has to stay first: the other three are made from it.
struct Screen {
    TestSupport::TestScene scene;
    MultipleRemaining* days = MakeCounter(scene, "Stats/Days", {.count = 0});
    MultipleRemaining* miles = MakeCounter(scene, "Stats/Miles", {.count = 0});
    Engine::Text* label = scene.Add<Engine::Text>("Death");

    // Puts the wording on the label's own object, because that is where it looks for the text it
    // writes to. Call it before the scene starts, so that the counters are in place by then. With
    // withMiles false the distance stays null, which the tests for the missing setting rely on.
    template <class T>
    T* Add(bool withMiles = true) {
        auto* text = label->Object().AddComponent<T>();
        text->daysSurvived = days;
        text->milesTraveled = withMiles ? miles : nullptr;
        return text;
    }
};

using Make = std::function<DeathText*(Screen&)>;

// One row of the table: which wording to build, the two figures, and the exact sentence expected.
struct Wording {
    const char* name;
    Make make;
    int days;
    int miles;
    const char* sentence;
};

// Turns a type into a value, so that a table row can carry the class it wants built. The lambda's
// stated return type converts the different subclass pointers to the one type that Make holds.
template <class T>
Make MakeOf() {
    return [](Screen& screen) -> DeathText* { return screen.Add<T>(); };
}

class DeathSentence : public ::testing::TestWithParam<Wording> {};

TEST_P(DeathSentence, IsWrittenIntoTheLabelOfItsScreen) {
    const Wording& w = GetParam();
    Screen screen;
    w.make(screen);
    screen.days->remainingCount = w.days;
    screen.miles->remainingCount = w.miles;
    // No frame is run afterwards, so the sentence has to be in the label by the time Start
    // returns.
    screen.scene.Start();
    EXPECT_EQ(screen.label->GetText(), w.sentence);
}

// Sentences are compared to the last character, and that includes the blank at the end, which the
// snakebite wording alone lacks. Cold, body and venom write "1 day", while thirst and wounds write
// "1 days". The singular also covers zero, hence "After 0 day".
INSTANTIATE_TEST_SUITE_P(
    Table, DeathSentence,
    ::testing::Values(
        Wording{"ColdOneDay", MakeOf<PerishedByHypothermia>(), 1, 0,
                "After 1 day and 0 miles of travel, the coldness shut down your body. "},
        Wording{"ColdTwoDays", MakeOf<PerishedByHypothermia>(), 2, 7,
                "After 2 days and 7 miles of travel, the coldness shut down your body. "},
        Wording{"ColdNoDays", MakeOf<PerishedByHypothermia>(), 0, 0,
                "After 0 day and 0 miles of travel, the coldness shut down your body. "},
        Wording{"ThirstOneDayStillDays", MakeOf<PerishedByDehydration>(), 1, 3,
                "After 1 days and 3 miles of travel, extreme thirst shut down your body. "},
        Wording{"ThirstTenDays", MakeOf<PerishedByDehydration>(), 10, 41,
                "After 10 days and 41 miles of travel, extreme thirst shut down your body. "},
        Wording{"BodyOneDay", MakeOf<PerishedByConditionDropsZero>(), 1, 2,
                "After 1 day and 2 miles of travel in hostile environment, your body shut down. "},
        Wording{"BodyThreeDays", MakeOf<PerishedByConditionDropsZero>(), 3, 2,
                "After 3 days and 2 miles of travel in hostile environment, your body shut down. "},
        Wording{"VenomHasNoTrailingBlank", MakeOf<PerishedBySnakebite>(), 1, 5,
                "After 1 day and 5 miles of travel, a venomous bite shut down your body."},
        Wording{"VenomFiveDays", MakeOf<PerishedBySnakebite>(), 5, 5,
                "After 5 days and 5 miles of travel, a venomous bite shut down your body."},
        Wording{"WoundsOneDayStillDays", MakeOf<PerishedByFatalWound>(), 1, 0,
                "After 1 days and 0 miles of travel, fatal injuries caused the end of your "
                "journey. "}),
    [](const auto& info) { return std::string(info.param.name); });

// Together the calls place the change to the plural between 1 and 2, with zero and negative counts
// on the singular side. The results are C strings, so EXPECT_STREQ is needed to compare characters
// instead of pointers.
TEST(DeathText, TheDaysWordIsSingularForOneAndForNone) {
    EXPECT_STREQ(PerishedByHypothermia::GetDaysText(-1), "day");
    EXPECT_STREQ(PerishedByConditionDropsZero::GetDaysText(0), "day");
    EXPECT_STREQ(PerishedBySnakebite::GetDaysText(1), "day");
    EXPECT_STREQ(PerishedBySnakebite::GetDaysText(2), "days");
}

// The steps build on each other: each one starts from the label and the counts that the step
// before it left.
TEST(DeathText, FollowsTheCountersWhileShownAndRestoresItsSentence) {
    Screen screen;
    screen.Add<PerishedByHypothermia>();
    screen.days->remainingCount = 1;
    screen.scene.Start();
    EXPECT_EQ(screen.label->GetText(),
              "After 1 day and 0 miles of travel, the coldness shut down your body. ");

    // The fields are assigned directly and the test raises no event, so the text has to notice the
    // new figures by itself within one frame.
    screen.days->remainingCount = 2;
    screen.miles->remainingCount = 4;
    screen.scene.RunFrames(1);
    EXPECT_EQ(screen.label->GetText(),
              "After 2 days and 4 miles of travel, the coldness shut down your body. ");

    // The figures have not changed here. A text that only compared them with the last ones it
    // wrote would leave these foreign words standing, so the label's content has to count as well.
    screen.label->SetText("something else");
    screen.scene.RunFrames(1);
    EXPECT_EQ(screen.label->GetText(),
              "After 2 days and 4 miles of travel, the coldness shut down your body. ");

    // Comparing the text alone could not tell an untouched label from one rewritten with the same
    // words; the revision can.
    const auto revision = screen.label->Revision();
    screen.scene.RunFrames(3);
    EXPECT_EQ(screen.label->Revision(), revision);  // unchanged figures leave the label alone

    // With the object inactive the 9 must not reach the label, which keeps the sentence for 2
    // days.
    screen.label->Object().SetActive(false);
    screen.days->remainingCount = 9;
    screen.scene.RunFrames(1);
    EXPECT_EQ(screen.label->GetText(),
              "After 2 days and 4 miles of travel, the coldness shut down your body. ");
}

struct Missing {
    const char* name;
    std::function<void(Screen&)> add;
    // Only a fragment: the test searches for it inside the logged message.
    const char* error;
};

class MissingMiles : public ::testing::TestWithParam<Missing> {};

// Three of the wordings have always reported the missing distance as "auch"; the others name it.
TEST_P(MissingMiles, IsLoggedAndTheLabelIsLeftAlone) {
    const Missing& m = GetParam();
    Screen screen;
    // Placed in the label first, so that even a partly built sentence would show up as a change.
    screen.label->SetText("kept");
    m.add(screen);
    screen.scene.Start();
    const auto errors = screen.scene.Errors();
    // An ASSERT, because the next check reads errors[0] and must not run on an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(m.error), std::string::npos) << errors[0];
    EXPECT_EQ(screen.label->GetText(), "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Table, MissingMiles,
    ::testing::Values(
        Missing{"Cold", [](Screen& s) { s.Add<PerishedByHypothermia>(false); }, "auch"},
        Missing{"Body", [](Screen& s) { s.Add<PerishedByConditionDropsZero>(false); }, "auch"},
        Missing{"Venom", [](Screen& s) { s.Add<PerishedBySnakebite>(false); }, "auch"},
        Missing{"Thirst", [](Screen& s) { s.Add<PerishedByDehydration>(false); }, "milesTraveled"},
        Missing{"Wounds", [](Screen& s) { s.Add<PerishedByFatalWound>(false); }, "milesTraveled"}),
    [](const auto& info) { return std::string(info.param.name); });

// One counter serves as both days and miles, so the label is the only thing lacking and the single
// error must be about it.
TEST(DeathText, WithoutALabelOnItsObjectSaysSo) {
    TestSupport::TestScene scene;
    auto* days = MakeCounter(scene, "Stats/Days", {.count = 1});
    auto* text = scene.Add<PerishedByDehydration>("Death");
    text->daysSurvived = days;
    text->milesTraveled = days;
    scene.Start();
    // Two more frames must not add a second error, so the lack of a label may not be reported
    // again on each frame.
    scene.RunFrames(2);
    const auto errors = scene.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("text"), std::string::npos);
}

}  // namespace
