// The shelter and resting played through the real buttons of the real content: a night slept in
// a shelter beside a fire against one slept in the open, a day's rest in the rain with and
// without a shelter, and a shelter that a saved game keeps.
#include <gtest/gtest.h>

#include <string>

#include "ContentGame.h"

namespace ContentTest {
namespace {

const char* const LEVEL = "Gear/Stats/Shelter Level";
const char* const BUILD = "Screens/Shelter/Lean-to/Build";
const char* const FIRE_STARTER = "Screens/Fire/Tools/Buttons/Fire Starter";
const char* const NIGHT = "Overlays/DayRhythm/Night/Resting";
const char* const SLEEP = "Overlays/DayRhythm/Night/Resting/Sleep";
const char* const SUNRISE = "Overlays/DayRhythm/Night/Sunrise/Continue";

class Shelter : public ContentGame {
protected:
    // Closes the results until the location's page (or a screen over it) can be used again.
    void PlayOn() {
        for (double waited = 0; waited < 120; waited += SETTLE) {
            runner->RunSeconds(SETTLE);
            for (const char* close : {"Overlays/CutScene/Panel/Continue",
                                      "Overlays/ActionScreen/Action/Panel/Result/Close",
                                      "Overlays/ActionScreen/Fail/Panel/Close",
                                      "Overlays/ActionScreen/Notification/Panel/Close"}) {
                if (input->IsClickable(close)) {
                    Press(close);
                }
            }
            if (input->IsClickable("Screens/Location/Actions/Travel") ||
                input->IsClickable("Screens/Shelter/Back") ||
                input->IsClickable("Screens/Fire/Back") || input->IsClickable(SLEEP)) {
                return;
            }
        }
        FAIL() << "the page's buttons never came back";
    }

    void StartWeakened() {
        StartNewGame("Lake", "PREPARED");
        ASSERT_FALSE(HasFatalFailure());
        PlayOn();
        // A survivor who has had a hard time of it, so that healing shows.
        Counter("Gear/Stats/Condition")->SetRemainingCountTo(50);
        Counter("Gear/Stats/Stamina")->SetRemainingCountTo(50);
    }

    // Hour after hour of work on the shelter until it keeps the rain out.
    void BuildAGreatShelter() {
        Press("Screens/Location/Actions/Shelter");
        for (int hour = 0; hour < 6 && Count(LEVEL) < 100; ++hour) {
            Press(BUILD);
            PlayOn();
        }
        ASSERT_GE(Count(LEVEL), 100);
        Press("Screens/Shelter/Back");
    }

    void LightAFire() {
        Press("Screens/Location/Actions/Fire");
        for (int attempt = 0; attempt < 6 && Count("Gear/Stats/Campfire") == 0; ++attempt) {
            if (!input->IsClickable(FIRE_STARTER)) {
                Press("Screens/Fire/Shave");
                PlayOn();
            }
            Press(FIRE_STARTER);
            PlayOn();
        }
        ASSERT_GT(Count("Gear/Stats/Campfire"), 0);
        while (input->IsClickable("Screens/Fire/Feed/Firewood")) {
            Press("Screens/Fire/Feed/Firewood");
        }
        Press("Screens/Fire/Back");
    }

    // Gathers wood hour by hour until night falls, then sleeps through it to the sunrise.
    void WorkUntilNightAndSleep() {
        for (int hour = 0; hour < 12 && !Shown(NIGHT); ++hour) {
            Press("Screens/Location/Actions/Wood");
            PlayOn();
            ASSERT_FALSE(HasFatalFailure());
        }
        ASSERT_TRUE(Shown(NIGHT));
        Press(SLEEP);
        for (double waited = 0; waited < 30 && !input->IsClickable(SUNRISE); waited += FRAME) {
            runner->RunFrame();
        }
        Press(SUNRISE);
    }

    struct Morning {
        int condition, energy, stamina;
    };
    Morning Read() {
        return {Count("Gear/Stats/Condition"), Count("Gear/Stats/Energy"),
                Count("Gear/Stats/Stamina")};
    }
};

TEST_F(Shelter, ANightInAShelterByTheFireLeavesTheSurvivorStronger) {
    StartWeakened();
    ASSERT_FALSE(HasFatalFailure());
    BuildAGreatShelter();
    ASSERT_FALSE(HasFatalFailure());
    Press("Screens/Location/Actions/Wood");
    PlayOn();
    LightAFire();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Shown("Screens/Location/Background/Shelter Art/Lean-to/Roof"));
    WorkUntilNightAndSleep();
    ASSERT_FALSE(HasFatalFailure());
    const Morning sheltered = Read();
    EXPECT_TRUE(errors.empty()) << errors.front();

    // The same survivor, the same seed, the night in the open.
    CloseGame();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    OpenGame(20240611);
    StartWeakened();
    ASSERT_FALSE(HasFatalFailure());
    WorkUntilNightAndSleep();
    ASSERT_FALSE(HasFatalFailure());
    const Morning open = Read();

    EXPECT_GT(sheltered.condition, open.condition);
    EXPECT_GT(sheltered.energy, open.energy);
    EXPECT_GT(sheltered.stamina, open.stamina);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Four hours lying down in the rain by day: in the open the rain takes 8 body heat a minute and
// the bare ground 100 more, and the rest gives only the energy every rest gives; under a great
// shelter the survivor stays dry and the shelter adds its own energy.
TEST_F(Shelter, ARestInTheRainWithAndWithoutAShelter) {
    // The clock also runs its ordinary minute every three seconds of play: a few more minutes.
    constexpr int SLACK = 10;
    struct Case {
        bool shelter;
        int heatLeast, heatMost;      // change of body heat
        int energyLeast, energyMost;  // change of energy
    };
    const Case cases[] = {
        {false, -(240 + SLACK) * 8 - 100, -240 * 8 - 100, 240 - 80 - SLACK, 240 - 80},
        {true, 240, 240 + SLACK, 240 + 80 - 80 - SLACK, 240 + 80 - 80},
    };
    StartNewGame("Lake", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    PlayOn();
    for (const Case& c : cases) {
        Counter(LEVEL)->SetRemainingCountTo(c.shelter ? 100 : 0);
        Counter("Gear/Stats/Rain")->SetRemainingCountTo(600);
        Counter("Gear/Stats/Body Heat")->SetRemainingCountTo(8000);
        Counter("Gear/Stats/Energy")->SetRemainingCountTo(1000);
        Counter("Gear/Stats/Daylight")->SetRemainingCountTo(1080);  // the whole rest by day
        const int energy = Count("Gear/Stats/Energy");
        const int daylight = Count("Gear/Stats/Daylight");
        Press("Screens/Location/Actions/Rest");
        Press("Screens/Rest/Rest Long");
        PlayOn();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_LE(daylight - Count("Gear/Stats/Daylight"), 240 + SLACK);
        EXPECT_GE(daylight - Count("Gear/Stats/Daylight"), 240);
        const int heat = Count("Gear/Stats/Body Heat") - 8000;
        EXPECT_GE(heat, c.heatLeast) << "shelter " << c.shelter;
        EXPECT_LE(heat, c.heatMost) << "shelter " << c.shelter;
        const int gained = Count("Gear/Stats/Energy") - energy;
        EXPECT_GE(gained, c.energyLeast) << "shelter " << c.shelter;
        EXPECT_LE(gained, c.energyMost) << "shelter " << c.shelter;
        // Rested to the full, then an hour's loss for each of the four.
        EXPECT_GE(Count("Gear/Stats/Stamina"), 95);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Shelter, ASavedAndContinuedGameKeepsTheShelter) {
    StartNewGame("Lake", "SURVIVOR");
    ASSERT_FALSE(HasFatalFailure());
    PlayOn();
    Press("Screens/Location/Actions/Shelter");
    Press(BUILD);
    PlayOn();
    Press("Screens/Shelter/Back");
    const int level = Count(LEVEL);
    ASSERT_GT(level, 0);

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
    EXPECT_EQ(Count(LEVEL), level);
    // The place's kind of shelter is offered again, its first stage drawn.
    EXPECT_TRUE(Shown("Screens/Shelter/Lean-to"));
    EXPECT_TRUE(Shown("Screens/Location/Background/Shelter Art/Lean-to/Frame"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace ContentTest
