// Hunting on the real content, through the location page's hunt button and the hunt screen's
// buttons as a player presses them.
#include <gtest/gtest.h>

#include <string>

#include "content/ContentGame.h"
#include "core/GameDifficulty.h"
#include "core/SaveDataArray.h"
#include "engine/audio/AudioSource.h"
#include "wildlife/AnimalEncounterHandler.h"
#include "wildlife/HuntAnimal.h"

namespace {

using namespace ContentTest;
using TarnwickGame::AnimalEncounterHandler;
using TarnwickGame::HuntAnimal;

const char* const HUNT = "Screens/Location/Actions/Hunt";
const char* const ANIMALS = "Systems/Hunting/Animals/";
// Ends in a slash so that a button's name can be appended; the page itself is asked for by its
// path without the slash. One side of the + has to be a std::string, because two char pointers
// cannot be added.
const char* const CLOSE_PAGE = "Screens/Hunt/Close/";

// Start looks up the handler in the active scene, so it has to run before Meet and again whenever
// the game is opened anew. Meet and OnlyTracksOf set the tracks, animal and distance directly,
// which leaves the tests free of where animals happen to roam.
class Hunting : public ContentGame {
protected:
    void Start(const std::string& scenario = "Lake", const std::string& level = "SURVIVOR") {
        StartNewGame(scenario, level);
        // A failed ASSERT returns only from this helper, not from the test that called it, so each
        // test repeats the check after Start.
        ASSERT_FALSE(HasFatalFailure());
        PlayOn();
        handler = context->ActiveScene()->FindFirst<AnimalEncounterHandler>();
        ASSERT_NE(handler, nullptr);
    }

    // Closes what the game shows until the location's actions can be pressed again.
    void PlayOn() { PlayOnUntil({"Screens/Location/Actions/Travel"}); }

    // Null when the scene has no object of that name; callers that use the result directly must
    // pass a kind that exists.
    HuntAnimal* Animal(const std::string& kind) const {
        Engine::SceneObject* object = Find(ANIMALS + kind);
        return object ? object->GetComponent<HuntAnimal>() : nullptr;
    }

    // Only this kind left tracks here, so it is the one met.
    void OnlyTracksOf(const std::string& kind) {
        // The list has to name each kind a test relies on being absent, since a kind left out
        // keeps its old count. A kind that is not in the list gets no tracks at all, and the five
        // counts are all set to 0.
        for (const char* other : {"Deer", "Rabbit", "Wild Piglet", "Bear", "Wolf"}) {
            Counter(std::string(ANIMALS) + other)->SetRemainingCountTo(other == kind ? 1 : 0);
        }
    }

    // The animal met stands this way before the survivor; shown, the close page comes up as
    // for an animal met without tracks, once the look's screen has closed itself.
    void Meet(const std::string& kind, int condition, int distance, bool show = true) {
        // The order matters: the tracks decide which animal is generated, and condition and
        // distance are written afterwards so that the test's values replace whatever the
        // generation left. With show false no page opens and no time runs, so the caller can
        // strike through the handler at once.
        OnlyTracksOf(kind);
        handler->GenerateHuntingAnimal();
        HuntAnimal* animal = handler->GetAnimalWhoLeftTracks();
        animal->condition = condition;
        animal->distanceToPlayer = distance;
        if (show) {
            handler->EncounteredAnimalWithoutTracks();
            runner->RunSeconds(3);
        }
    }

    void SetLate(bool late) {
        Counter("Gear/Stats/Miles Traveled")->SetRemainingCountTo(late ? 99 : 0);
    }

    bool Clickable(const std::string& button) {
        return Shown(button) && input->IsClickable(button);
    }

    AnimalEncounterHandler* handler = nullptr;
};

TEST_F(Hunting, ATrackFollowedToAKillIsCutUpAndItsMeatEaten) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    // The spear gives the loop below a weapon to kill with.
    Counter("Gear/Items/Wooden Spear")->SetRemainingCountTo(1);
    int kills = 0;
    int follows = 0;
    for (int hunt = 0; hunt < 80 && kills == 0; ++hunt) {
        // Refilled for each hunt, because a look spends one attempt and following the tracks
        // another: 3 becomes 2, then 1.
        Counter("Gear/Stats/Tracking Attempts")->SetRemainingCountTo(3);
        OnlyTracksOf("Deer");
        const int attempts = Count("Gear/Stats/Tracking Attempts");
        Press(HUNT);
        runner->RunSeconds(3);  // the look's screen closes itself when tracks are found
        // Without a follow button the look found nothing; it still costs its one attempt, and the
        // next round tries again.
        if (!Clickable("Screens/Hunt/Tracks/Follow")) {
            PlayOn();
            EXPECT_EQ(Count("Gear/Stats/Tracking Attempts"), attempts - 1);
            continue;
        }
        EXPECT_NE(Label("Screens/Hunt/Tracks/Text").find("地上有动物的足迹"), std::string::npos);
        EXPECT_TRUE(Shown("Screens/Hunt/Tracks/Board/Deer"));
        Press("Screens/Hunt/Tracks/Follow");
        ++follows;
        EXPECT_EQ(Count("Gear/Stats/Tracking Attempts"), attempts - 2);
        runner->RunSeconds(3);
        ASSERT_TRUE(Shown("Screens/Hunt/Close")) << "following the tracks leads to the animal";
        // The deer is heard as the survivor comes up on it.
        EXPECT_EQ(
            Find("Ambient/Second Scene Sound")->GetComponent<Engine::AudioSource>()->clip.path,
            "sound/call_deer.ogg");
        EXPECT_NE(Label("Screens/Hunt/Close/Text").find("那儿有 "), std::string::npos);
        EXPECT_TRUE(Shown("Screens/Hunt/Close/Picture/Deer"));
        // Take what the animal offers, as a careful player would.
        for (int step = 0; step < 4 && Shown("Screens/Hunt/Close"); ++step) {
            const int meat = Count("Gear/Items/Raw Meat");
            // In order of preference: the first button that can be pressed is taken and the rest
            // are skipped, so one step makes one choice. Leave comes last, for when nothing better
            // is offered.
            for (const char* choice : {"Harvest", "Strike", "Ranged", "Closer", "Leave"}) {
                if (Clickable(std::string(CLOSE_PAGE) + choice)) {
                    Press(std::string(CLOSE_PAGE) + choice);
                    break;
                }
            }
            // A kill is recognised by the raw meat it brings, compared with the count just before
            // this step's press.
            kills += Count("Gear/Items/Raw Meat") > meat ? 1 : 0;
            runner->RunSeconds(3);
        }
        PlayOn();
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_GT(follows, 0);
    ASSERT_EQ(kills, 1) << "no kill in 80 hunts";
    EXPECT_EQ(Count("Gear/Items/Raw Meat"), 4);
    EXPECT_EQ(Count("Gear/Items/Hide"), 1);
    // The loop ends at the first kill, so OnlyTracksOf has not set the count back to 1 since.
    EXPECT_EQ(Count(std::string(ANIMALS) + "Deer"), 0) << "the deer's tracks end with it";

    // No fire stands in the game yet, so the meat is eaten as it is.
    const int calories = Count("Gear/Stats/Calories");
    Consume("Food", "Raw Meat", "Eat");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Count("Gear/Items/Raw Meat"), 3);
    EXPECT_GT(Count("Gear/Stats/Calories"), calories);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Hunting, LookingIsRefusedWithoutAttemptsOrByNightAndSpendsNoTime) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    Counter("Gear/Stats/Tracking Attempts")->SetRemainingCountTo(0);
    Press(HUNT);
    EXPECT_TRUE(Shown("Overlays/ActionScreen/Fail"));
    EXPECT_EQ(Label("Overlays/ActionScreen/Fail/Panel/Text"),
              "这里没有动物足迹。也许我明天可以再查一下.");
    Press("Overlays/ActionScreen/Fail/Panel/Close");
    // Attempts are given back first, so that the second refusal can only come from the dark and
    // the count of 3 below shows that it cost none.
    Counter("Gear/Stats/Tracking Attempts")->SetRemainingCountTo(3);
    Counter("Gear/Stats/Daylight")->SetRemainingCountTo(700);
    Press(HUNT);
    EXPECT_EQ(Label("Overlays/ActionScreen/Fail/Panel/Text"),
              "无法在完全黑暗中追踪动物。我可以早上再查。");
    EXPECT_EQ(Count("Gear/Stats/Tracking Attempts"), 3);
}

TEST_F(Hunting, TheDirectorsRollsDecideAStrikeByLevelAndPhase) {
    struct Case {
        const char* level;
        bool late;
        double kills;  // (deer's 10 + the wooden spear's 15) in 101, or in 201 late
    };
    for (Case c : {Case{"PREPARED", false, 25.0 / 101}, Case{"SURVIVOR", false, 25.0 / 101},
                   Case{"EXTREME", true, 25.0 / 201}, Case{"SURVIVOR", true, 25.0 / 201}}) {
        SCOPED_TRACE(std::string(c.level) + (c.late ? " late" : " early"));
        // The fixture has already opened a game before the test body runs, so it is closed first;
        // each case then plays in a fresh game, and the last one is left for the framework to
        // close.
        TearDown();
        SetUp();
        Start("Lake", c.level);
        ASSERT_FALSE(HasFatalFailure());
        SetLate(c.late);
        constexpr int STRIKES = 400;
        int kills = 0;
        for (int i = 0; i < STRIKES; ++i) {
            // Spear and meat are set back before every strike, so each is made under the same
            // conditions whatever the last one used up or brought.
            Counter("Gear/Items/Wooden Spear")->SetRemainingCountTo(1);
            Counter("Gear/Items/Raw Meat")->SetRemainingCountTo(0);
            Meet("Deer", HuntAnimal::CONDITION_HEALTHY, HuntAnimal::DISTANCE_CLOSE, false);
            const int meat = Count("Gear/Items/Raw Meat");
            handler->StrikeCloseAnimal();
            kills += Count("Gear/Items/Raw Meat") > meat ? 1 : 0;
        }
        // Early, 25 / 101 of 400 strikes is about 99 kills, and the tolerance of 0.055 allows 22
        // either way; late, about 50 are expected. The accepted ranges, roughly 0.19 to 0.30 and
        // 0.07 to 0.18, do not overlap, so a mix-up of the two phases fails. A smaller STRIKES
        // would need a wider tolerance.
        EXPECT_NEAR(kills / double(STRIKES), c.kills, 0.055);
    }
}

TEST_F(Hunting, WhatAKillOrAHarvestBringsFollowsTheKind) {
    struct Case {
        const char* kind;
        int condition;
        const char* item;
        int amount;
    };
    Start("River");  // deer, wild piglets and bears
    ASSERT_FALSE(HasFatalFailure());
    // A rifle alone offers the ranged attack but no strike, which the loop checks for each case.
    Counter("Gear/Items/Rifle")->SetRemainingCountTo(1);
    for (Case c : {Case{"Deer", 0, "Raw Meat", 4}, Case{"Bear", 0, "Raw Meat", 6},
                   Case{"Bear", -1, "Hide", 1}, Case{"Wild Piglet", 0, "Raw Meat", 2},
                   Case{"Deer", -2, "Deer Carcass", 1}, Case{"Bear", -3, "Rotten Meat", 1}}) {
        const std::string item = std::string("Gear/Items/") + c.item;
        Counter("Gear/Items/Raw Meat")->SetRemainingCountTo(0);
        // Only raw meat is cleared between cases, so other items are measured by their gain: a
        // hide from an earlier bear must not count for the next.
        const int before = Count(item);
        Meet(c.kind, c.condition, HuntAnimal::DISTANCE_CLOSE);
        // A wounded animal is always hit; a dead one is only harvested.
        const std::string button = c.condition <= -2 ? "Harvest" : "Ranged";
        ASSERT_TRUE(Clickable(CLOSE_PAGE + button)) << c.kind << " " << button;
        EXPECT_EQ(Clickable(std::string(CLOSE_PAGE) + "Strike"), false) << "no melee weapon";
        Press(CLOSE_PAGE + button);
        EXPECT_EQ(Count(item) - before, c.amount) << c.kind << " " << c.condition;
        PlayOn();
        ASSERT_FALSE(HasFatalFailure());
    }
}

TEST_F(Hunting, AnAnimalLeftWaitingAttacksWithTheWoundOfItsKind) {
    struct Case {
        const char* kind;
        int leastLoss, mostLoss;
        int injuries;  // leg and rib cage each
    };
    Start("Mountains");  // rabbits, wolves and bears
    ASSERT_FALSE(HasFatalFailure());
    for (Case c : {Case{"Bear", 80, 99, 1}, Case{"Wolf", 80, 99, 1}, Case{"Rabbit", 0, 0, 0}}) {
        // All cases share one game, so the harm done by the previous animal is undone first.
        Counter("Gear/Stats/Condition")->SetRemainingCountTo(100);
        Counter("Gear/Stats/Leg Injury")->SetRemainingCountTo(0);
        Counter("Gear/Stats/Rib Cage Injury")->SetRemainingCountTo(0);
        // Set to 100 for the rabbit too, whose row expects no loss and no injury even so.
        Animal(c.kind)->willingnessToAttackHuman = 100;
        Meet(c.kind, HuntAnimal::CONDITION_HEALTHY, HuntAnimal::DISTANCE_FAR_AWAY);
        // Wait on the close page until the reaction bar runs out.
        Press(std::string(CLOSE_PAGE) + "Wait");
        runner->RunSeconds(25);
        // A loss of 80 to 99 leaves 1 to 20 of the 100, so the survivor outlives the attack and
        // the game can go on to the next case.
        const int loss = 100 - Count("Gear/Stats/Condition");
        EXPECT_GE(loss, c.leastLoss) << c.kind;
        EXPECT_LE(loss, c.mostLoss) << c.kind;
        EXPECT_EQ(Count("Gear/Stats/Leg Injury"), c.injuries) << c.kind;
        EXPECT_EQ(Count("Gear/Stats/Rib Cage Injury"), c.injuries) << c.kind;
        EXPECT_FALSE(Shown("Screens/Hunt"));
        PlayOn();
        ASSERT_FALSE(HasFatalFailure());
    }
}

TEST_F(Hunting, TracksAndWoundsOutlastASavedAndContinuedGame) {
    Start();
    ASSERT_FALSE(HasFatalFailure());
    OnlyTracksOf("Wolf");
    // Raised from the 1 that OnlyTracksOf sets, so the check after continuing proves that the
    // number is kept and not just that tracks exist. The two injuries likewise get different
    // values, 5 and 3, so swapped counters would show.
    Counter(std::string(ANIMALS) + "Wolf")->SetRemainingCountTo(2);
    Counter("Gear/Stats/Leg Injury")->SetRemainingCountTo(5);
    Counter("Gear/Stats/Rib Cage Injury")->SetRemainingCountTo(3);
    Counter("Gear/Stats/Tracking Attempts")->SetRemainingCountTo(1);
    Counter("Gear/Items/Deer Carcass")->SetRemainingCountTo(1);

    SaveAndContinue();
    PlayOn();
    ASSERT_FALSE(HasFatalFailure());

    // Count looks the counters up by path again, so these are the continued game's values. The
    // handler found by Start is not used after this point.
    EXPECT_EQ(Count(std::string(ANIMALS) + "Wolf"), 2);
    EXPECT_EQ(Count(std::string(ANIMALS) + "Deer"), 0);
    EXPECT_EQ(Count("Gear/Stats/Leg Injury"), 5);
    EXPECT_EQ(Count("Gear/Stats/Rib Cage Injury"), 3);
    EXPECT_EQ(Count("Gear/Stats/Tracking Attempts"), 1);
    EXPECT_EQ(Count("Gear/Items/Deer Carcass"), 1);
    EXPECT_TRUE(Shown(std::string(HUNT) + "/Tracks/Wolf")) << "the page marks the tracks here";
    EXPECT_FALSE(Shown(std::string(HUNT) + "/Tracks/Deer"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
