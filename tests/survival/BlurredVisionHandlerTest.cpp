/*
 * Checks when the blurred-vision overlay appears, stays, flickers and goes away. The fixture wires
 * the handler to four counters, a veil object and an optional blur setting kept in the
 * preferences; the tests then change counters, preferences or raise events, run some frames and
 * read whether the veil is active. The overlay has separate start and end thresholds, so the
 * result depends on the order of changes and not just on the current counts. Frames must run
 * between a change and its check.
 */
#include "survival/BlurredVisionHandler.h"

#include <gtest/gtest.h>

#include "survival/SurvivalTestKit.h"
#include "survival/ToggleBlurSetting.h"

namespace {

using namespace TarnwickGame;
using SurvivalTest::MakeCounter;

// The defaults are a healthy survivor, so `{}` gives the overlay no reason to start and a test
// names just the values it needs. Body heat of 100 is low against its maximum of 14000 but lies
// above both overlay thresholds, which are absolute counts and not shares of the maximum.
struct Vitals {
    int condition = 100;
    int hydration = 100;
    int bodyheat = 100;
    int venom = 0;
};

// The handler with its four counters, the veil and the setting (none when 0), which starts as
// given; the frame-rate test runs when asked for.
struct VisionScene {
    // Everything is wired before Start(), because that is the first activation of the components
    // and it already runs a frame. Later changes to the counters act on a running handler.
    explicit VisionScene(Vitals v, int setting = ToggleBlurSetting::BLUR_ON,
                         bool blurcamera = false) {
        if (setting != 0) {
            // The setting is stored before the toggle is added and activated, so it is already
            // there when the toggle first runs. GetPrefs() also creates the data folder and the
            // preferences service, which this constructor leaves out when the setting is 0.
            scene.GetPrefs().SetInt(ToggleBlurSetting::PREFS_KEY, setting);
        }
        condition = MakeCounter(scene, "Condition", {.count = v.condition, .max = 100});
        hydration = MakeCounter(scene, "Hydration", {.count = v.hydration, .max = 100});
        bodyheat = MakeCounter(scene, "BodyHeat", {.count = v.bodyheat, .max = 14000});
        venom = MakeCounter(scene, "Snakebite", {.count = v.venom, .max = 100});
        veil = scene.Object("Overlays/Veil");
        blur = scene.Object("Overlays/Veil/Blur");
        // The veil starts hidden, so a veil found active later was shown by the handler.
        veil->SetActive(false);
        toggle = scene.Add<ToggleBlurSetting>("Settings");
        handler = scene.Add<BlurredVisionHandler>("Overlays");
        handler->survivorCondition = condition;
        handler->hydration = hydration;
        handler->bodyheat = bodyheat;
        handler->snakebite = venom;
        handler->woundSpriteGO = veil;
        handler->blur = blur;
        // With setting 0 the toggle still exists in the scene, but the handler gets no reference
        // to it.
        handler->blurSetting = setting != 0 ? toggle : nullptr;
        handler->blurcamera = blurcamera;
        scene.Start();  // one frame
    }
    bool Shown() const { return veil->ActiveSelf(); }
    // The scene owns the objects and components behind the raw pointers below, so they are valid
    // just as long as this fixture lives.
    TestSupport::TestScene scene;
    MultipleRemaining *condition, *hydration, *bodyheat, *venom;
    Engine::SceneObject *veil, *blur;
    ToggleBlurSetting* toggle;
    BlurredVisionHandler* handler;
};

struct StartCase {
    const char* name;
    Vitals vitals;
    bool starts;
};

class NearDeathStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(NearDeathStart, StartsAtTheLowerThresholds) {
    VisionScene s(GetParam().vitals);
    bool shown = false;  // venom alone shows it only every other pair of frames
    // Venom shows the veil for two frames in four, so four frames in a row cover a whole cycle
    // whatever its phase, and one sighting is enough to count as started.
    for (int frame = 0; frame < 4; ++frame) {
        s.scene.RunFrames(1);
        shown = shown || s.Shown();
    }
    EXPECT_EQ(shown, GetParam().starts);
}

// The rows sit on either side of each start line: condition starts the overlay at 3 but not at 4,
// hydration and body heat at 49 but not at 50, and venom at 1. JustAboveAll puts three stats close
// above their lines together, to show that near misses do not add up.
INSTANTIATE_TEST_SUITE_P(Thresholds, NearDeathStart,
                         ::testing::Values(StartCase{"Healthy", {}, false},
                                           StartCase{"JustAboveAll", {4, 55, 55, 0}, false},
                                           StartCase{"ConditionThree", {3, 100, 100, 0}, true},
                                           StartCase{"ConditionFour", {4, 100, 100, 0}, false},
                                           StartCase{"HydrationFortyNine", {100, 49, 100, 0}, true},
                                           StartCase{"HydrationFifty", {100, 50, 100, 0}, false},
                                           StartCase{"BodyHeatFortyNine", {100, 100, 49, 0}, true},
                                           StartCase{"BodyHeatFifty", {100, 100, 50, 0}, false},
                                           StartCase{"Venom", {100, 100, 100, 1}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlurredVisionHandler, StaysOnUntilEveryStatIsAboveTheHigherThresholds) {
    // All three stats lie between the two lines: too high to start the overlay (4, 50 and 50 are
    // already enough), too low to let a running one end. The veil is therefore hidden at first,
    // and hydration of 49 is what sets it off.
    VisionScene s({4, 55, 55, 0});
    s.scene.RunFrames(3);
    ASSERT_FALSE(s.Shown());
    s.hydration->SetRemainingCountTo(49);
    s.scene.RunFrames(2);
    ASSERT_TRUE(s.Shown());
    // Back above the start line but not above the end line: it stays.
    s.hydration->SetRemainingCountTo(60);
    s.scene.RunFrames(5);
    EXPECT_TRUE(s.Shown());
    s.hydration->SetRemainingCountTo(61);
    s.scene.RunFrames(5);
    EXPECT_TRUE(s.Shown()) << "condition 4 and body heat 55 still hold it";
    // Hydration is already at 61, so raising condition to 6 and body heat to 61 puts the last two
    // stats over their end lines and the overlay may go.
    s.condition->SetRemainingCountTo(6);
    s.bodyheat->SetRemainingCountTo(61);
    s.scene.RunFrames(2);
    EXPECT_FALSE(s.Shown());
}

TEST(BlurredVisionHandler, VenomAloneMakesItFlickerTwoFramesInFour) {
    VisionScene s({100, 100, 100, 5});
    int shown = 0;
    // Forty frames are ten cycles of four, each with two shown frames: 10 * 2 = 20. Whole cycles
    // make the total independent of the phase in which counting starts.
    for (int frame = 0; frame < 40; ++frame) {
        s.scene.RunFrames(1);
        shown += s.Shown() ? 1 : 0;
    }
    EXPECT_EQ(shown, 20);
}

TEST(BlurredVisionHandler, SettingOffFreezesTheOverlayAsItIs) {
    VisionScene s({100, 40, 100, 0});
    s.scene.RunFrames(2);
    ASSERT_TRUE(s.Shown());
    // The setting is changed in the preferences while the handler runs, and the counter is
    // restored after that. With the machine stopped, the recovery to 100 goes unnoticed until the
    // setting is on again.
    s.scene.GetPrefs().SetInt(ToggleBlurSetting::PREFS_KEY, ToggleBlurSetting::BLUR_OFF);
    s.hydration->SetRemainingCountTo(100);
    s.scene.RunFrames(5);
    EXPECT_TRUE(s.Shown()) << "the machine does not step while the setting is off";
    s.scene.GetPrefs().SetInt(ToggleBlurSetting::PREFS_KEY, ToggleBlurSetting::BLUR_ON);
    s.scene.RunFrames(3);
    EXPECT_FALSE(s.Shown());
}

TEST(BlurredVisionHandler, ACutSceneHidesItAndItComesBackAfterwards) {
    VisionScene s({100, 40, 100, 0});
    s.scene.RunFrames(2);
    ASSERT_TRUE(s.Shown());
    // Hydration stays at 40, below the start line of 50, through the whole cut scene. The cause is
    // thus still present afterwards and the veil has to return without any new change of a
    // counter.
    s.scene.Bus().Raise("CutSceneBegins");
    s.scene.RunFrames(3);
    EXPECT_FALSE(s.Shown());
    s.scene.Bus().Raise("CutSceneEnds");
    s.scene.RunFrames(3);
    EXPECT_TRUE(s.Shown());
}

TEST(BlurredVisionHandler, GameOverHidesItForGood) {
    VisionScene s({100, 40, 100, 0});
    s.scene.RunFrames(2);
    ASSERT_TRUE(s.Shown());
    s.scene.Bus().Raise("GameOver");
    // Hydration is still 40 here, so the overlay would normally be running; five frames show that
    // the low stat does not bring it back after the game is over.
    s.scene.RunFrames(5);
    EXPECT_FALSE(s.Shown());
    EXPECT_FALSE(s.blur->ActiveSelf());
    EXPECT_TRUE(s.handler->IsGameOver());
}

struct FpsCase {
    const char* name;
    int setting;
    int framesPerSecond;
    int settingAfter;
};

class AutomaticModeOnASlowPhone : public ::testing::TestWithParam<FpsCase> {};

TEST_P(AutomaticModeOnASlowPhone, OnlyTheAutomaticModeIsSwitchedOffBelowTwentyFrames) {
    const FpsCase& c = GetParam();
    // The last argument turns on the frame-rate test, which the other tests leave off.
    VisionScene s({}, c.setting, true);
    const double frame = 1.0 / c.framesPerSecond;
    // Steps through three seconds of game time at the given rate, for example about 45 frames of
    // 1/15 s or 90 of 1/30 s, so the rate is simulated and does not depend on the speed of the
    // machine running the test.
    for (double t = 0; t < 3; t += frame) {
        s.scene.Runner().RunFrameOf(frame);
    }
    EXPECT_EQ(s.toggle->GetSetting(), c.settingAfter);
}

// The first two rows differ in the frame rate and keep the automatic mode; the third has the slow
// rate with the fixed mode, which must survive it.
INSTANTIATE_TEST_SUITE_P(FrameRate, AutomaticModeOnASlowPhone,
                         ::testing::Values(FpsCase{"AutoSlow", ToggleBlurSetting::BLUR_AUTO, 15,
                                                   ToggleBlurSetting::BLUR_OFF},
                                           FpsCase{"AutoFast", ToggleBlurSetting::BLUR_AUTO, 30,
                                                   ToggleBlurSetting::BLUR_AUTO},
                                           FpsCase{"OnSlow", ToggleBlurSetting::BLUR_ON, 15,
                                                   ToggleBlurSetting::BLUR_ON}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlurredVisionHandler, WithoutASettingTheOverlayRuns) {
    // Condition 2 is below the start line of 4, so the overlay has a cause; the 0 leaves the
    // handler's setting reference null, and that must neither stop it nor log an error.
    VisionScene s({2, 100, 100, 0}, 0);
    s.scene.RunFrames(2);
    EXPECT_TRUE(s.Shown());
    EXPECT_TRUE(s.scene.Errors().empty());
}

}  // namespace
