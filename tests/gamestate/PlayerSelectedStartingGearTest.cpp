/*
 * Drives PlayerSelectedStartingGear over a menu's list of child objects, checking how it steps
 * through them, resolves the random choice and keeps the result in preferences. The choice is held
 * both as a child index, which the arrows move, and as a name, which is stored and loaded. The
 * first activation picks the child from the stored name, so a preference meant for it must be set
 * before the scene starts. Missing choices are expected to show up as logged errors, not
 * exceptions.
 */
#include "gamestate/PlayerSelectedStartingGear.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gamestate/TempPrefs.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::PlayerSelectedStartingGear;

// The main menu's list: "none" first, four items, "random" last.
struct ChoiceList {
    ChoiceList() {
        choices = scene.Object("Menu/Choices");
        // The order of creation fixes the child indices the tests rely on: 无 is 0, the items are 1
        // to 4 and 随机 is 5.
        for (const char* name : {"无", "Knife", "Axe", "Duct Tape", "Compass", "随机"}) {
            scene.Object(std::string("Menu/Choices/") + name);
        }
        gear = scene.Add<PlayerSelectedStartingGear>("Menu/PrimaryGear");
        gear->startingGearTransform = choices;
    }

    TestSupport::TestScene scene;
    // Declared after scene because its initialiser uses scene.Ctx(), and members are built in the
    // order they are declared.
    GamestateTests::TempPrefs prefs{scene.Ctx()};
    Engine::SceneObject* choices;
    PlayerSelectedStartingGear* gear;
};

class StartingGear : public ::testing::Test, protected ChoiceList {};

TEST_F(StartingGear, ArrowsCycleThroughTheChoicesWrappingAtBothEnds) {
    scene.Start();
    std::vector<std::string> forward;
    // Seven steps from index 0 visit 1, 2, 3, 4, 5, 0 and 1, so the run includes the wrap.
    for (int i = 0; i < 7; ++i) {
        gear->NextStartingGear();
        forward.push_back(gear->GetStartingGearName());
    }
    EXPECT_EQ(forward, (std::vector<std::string>{"Knife", "Axe", "Duct Tape", "Compass", "随机",
                                                 "无", "Knife"}));
    EXPECT_EQ(gear->currentlySelectedStartingGearIndex, 1);

    // Only the index is set here, not the name, and the arrow goes by the index: one step back
    // from 0 lands on 5.
    gear->currentlySelectedStartingGearIndex = 0;
    gear->PreviousStartingGear();
    EXPECT_EQ(gear->currentlySelectedStartingGearIndex, 5);
    EXPECT_EQ(gear->GetStartingGearName(), "随机");
    gear->PreviousStartingGear();
    EXPECT_EQ(gear->GetStartingGearName(), "Compass");
}

TEST_F(StartingGear, RandomChoiceDrawsOnlyBetweenTheFirstAndLastChild) {
    scene.Start();
    std::set<std::string> drawn;
    for (int i = 0; i < 2000; ++i) {
        // Resolving replaces 随机 with an item, so it must be chosen again for every draw. With 2000
        // even draws over four items, one missing by chance is practically impossible.
        gear->SetStartingGearName("随机");
        ASSERT_TRUE(gear->IsRandomGear());
        gear->CheckIfUsingRandomGear();
        drawn.insert(gear->GetStartingGearName());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"Knife", "Axe", "Duct Tape", "Compass"}));
}

TEST_F(StartingGear, OnlyTheRandomChoiceIsResolved) {
    scene.Start();
    // The English word random is just another name here; it does not trigger a draw as 随机 does.
    for (const char* name : {"无", "Knife", "", "random"}) {
        gear->SetStartingGearName(name);
        gear->CheckIfUsingRandomGear();
        EXPECT_EQ(gear->GetStartingGearName(), name);
    }
    gear->SetStartingGearName("无");
    EXPECT_TRUE(gear->IsNoneGear());
    EXPECT_FALSE(gear->IsRandomGear());
}

TEST_F(StartingGear, RandomChoiceWithNothingBetweenTheEndsStaysAndIsReported) {
    choices->Child(4)->Destroy();
    choices->Child(3)->Destroy();
    choices->Child(2)->Destroy();
    choices->Child(1)->Destroy();
    scene.Start();  // the destroys happen at the end of this frame
    ASSERT_EQ(choices->ChildCount(), 2u);
    gear->SetStartingGearName("随机");
    gear->CheckIfUsingRandomGear();
    EXPECT_EQ(gear->GetStartingGearName(), "随机");
    EXPECT_EQ(scene.Errors().size(), 1u);
}

TEST_F(StartingGear, TheChoiceTravelsThroughTheStoredPreferencesUnderItsKey) {
    auto* secondary = scene.Add<PlayerSelectedStartingGear>("Survival/SecondaryGear");
    secondary->startingGearTransform = choices;
    // Without a key of its own the second selector would share player_startgear_one with the first
    // and overwrite its choice.
    secondary->startingGearPrefsKey = "player_startgear_two";
    scene.Start();

    gear->SetStartingGearName("Axe");
    gear->StoreStartingGear();
    secondary->SetStartingGearName("Compass");
    secondary->StoreStartingGear();
    EXPECT_EQ(prefs->GetString("player_startgear_one"), "Axe");
    EXPECT_EQ(prefs->GetString("player_startgear_two"), "Compass");

    gear->SetStartingGearName("changed");
    gear->LoadStartingGear();
    EXPECT_EQ(gear->GetStartingGearName(), "Axe");

    prefs->DeleteKey("player_startgear_two");
    // A missing key loads as an empty name, not as the first choice that activation falls back to.
    secondary->LoadStartingGear();
    EXPECT_EQ(secondary->GetStartingGearName(), "");
}

// What the menu's box shows before any arrow is pressed is what Start stores: a choice always.
TEST(PlayerSelectedStartingGear, FirstActivationShowsTheStoredChoiceElseTheFirstOne) {
    struct Case {
        const char* stored;  // nullptr: no key
        const char* shown;
        int index;
    };
    // An empty name, a name no child has and a missing key all fall back to index 0.
    for (Case c : {Case{"Duct Tape", "Duct Tape", 3}, Case{"随机", "随机", 5}, Case{"", "无", 0},
                   Case{"Gone Item", "无", 0}, Case{nullptr, "无", 0}}) {
        SCOPED_TRACE(c.stored ? c.stored : "(no key)");
        ChoiceList menu;
        if (c.stored) {
            (*menu.prefs).SetString("player_startgear_one", c.stored);
        }
        menu.scene.Start();
        EXPECT_EQ(menu.gear->GetStartingGearName(), c.shown);
        EXPECT_EQ(menu.gear->currentlySelectedStartingGearIndex, c.index);
        EXPECT_EQ(menu.gear->GetSelectedChoice(),
                  menu.choices->Child(static_cast<std::size_t>(c.index)));
    }
}

TEST(PlayerSelectedStartingGear, WithoutChoicesTheArrowsReportInsteadOfFailing) {
    TestSupport::TestScene scene;
    auto* gear = scene.Add<PlayerSelectedStartingGear>("Menu/PrimaryGear");
    scene.Start();
    EXPECT_EQ(scene.Errors().size(), 1u);  // the missing container, named at first activation
    gear->NextStartingGear();
    gear->PreviousStartingGear();
    gear->SetStartingGearName("随机");
    gear->CheckIfUsingRandomGear();
    EXPECT_EQ(gear->GetStartingGearName(), "随机");
    // One error from Start and three from the calls after it.
    EXPECT_EQ(scene.Errors().size(), 4u);
}

}  // namespace
