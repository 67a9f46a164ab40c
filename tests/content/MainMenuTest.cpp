// The main menu of the real content as a new player meets it, through its buttons: the starting
// gear shown and granted, the slot cards with the current one marked and each slot's own state
// and line, the question before a new game replaces a running one, and the way back from a save
// that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ContentGame.h"
#include "core/MultipleRemaining.h"
#include "engine/Prefs.h"
#include "presentation/StartingGearShownName.h"

namespace ContentTest {
namespace {

namespace fs = std::filesystem;

constexpr const char* HOME = "Screens/Home";
constexpr const char* LINE = "Screens/Home/ContinueInfo";

class MainMenu : public ContentGame {
protected:
    void OpenMenu() {
        Boot();
        WaitForScene("mainmenu");
        runner->RunSeconds(1);
    }

    // A new game in slot 1 on the river, saved as the application goes to the background, then
    // back at the main menu.
    void SaveAGameInSlotOne() {
        StartNewGame("River", "SURVIVOR");
        ASSERT_FALSE(HasFatalFailure());
        runner->RunSeconds(3);
        SaveAndLeaveToMainMenu();
    }

    void Damage(const std::string& file) {
        std::ofstream(dataDir / file, std::ios::binary | std::ios::trunc) << "not a save at all";
    }

    std::string SlotState(int slot) {
        return Label(std::string(HOME) + "/Slots/Slot" + std::to_string(slot) + "/FileState");
    }

    bool Marked(int slot) {
        return Shown(std::string(HOME) + "/Slots/Slot" + std::to_string(slot) + "/Selected");
    }

    // What the player would see on a fresh start of the program with this data folder.
    void Restart() {
        CloseGame();
        OpenGame(20240612);
    }
};

TEST_F(MainMenu, StartingGearIsAlwaysShownByItsItemNameAndGrantedAsShown) {
    OpenMenu();
    Press("Screens/Home/Slots/Slot1");
    Press("Screens/Home/NewGame");
    Press("Screens/Scenario/Lake");
    Press("Screens/Difficulty/SURVIVOR");
    // The first visit shows the first choice of each list, which is what Start would store.
    EXPECT_EQ(Label("Screens/Gear/Primary/Choice"), "无");
    EXPECT_EQ(Label("Screens/Gear/Secondary/Choice"), "无");
    // After 无: the knife, the wooden spear, the rifle and then the fire starter; before 无: 随机,
    // the matches, the scent mask and then the poncho.
    for (int press = 0; press < 4; ++press) {
        Press("Screens/Gear/Primary/Next");
    }
    for (int press = 0; press < 4; ++press) {
        Press("Screens/Gear/Secondary/Previous");
    }
    EXPECT_EQ(Label("Screens/Gear/Primary/Choice"), "打火棒");
    EXPECT_EQ(Label("Screens/Gear/Secondary/Choice"), "雨披");
    Press("Screens/Gear/Start");
    WaitForScene("survival");
    runner->RunSeconds(2);
    EXPECT_EQ(Count("Gear/Items/Fire Starter"), 1);
    EXPECT_EQ(Count("Gear/Items/Poncho"), 1);

    // The next visit, after this game, starts from the same choices.
    scenes->LoadScene("mainmenu");
    WaitForScene("mainmenu");
    runner->RunSeconds(1);
    EXPECT_EQ(Label("Screens/Gear/Primary/Choice"), "打火棒");
    EXPECT_EQ(Label("Screens/Gear/Secondary/Choice"), "雨披");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The makings of a rain catcher, first after 无 on the second list, as the careful player takes it.
TEST_F(MainMenu, TheTrashBagIsTheFirstSecondChoiceAndComesInThePack) {
    OpenMenu();
    Press("Screens/Home/Slots/Slot1");
    Press("Screens/Home/NewGame");
    Press("Screens/Scenario/River");
    Press("Screens/Difficulty/SURVIVOR");
    Press("Screens/Gear/Secondary/Next");
    EXPECT_EQ(Label("Screens/Gear/Secondary/Choice"), "垃圾袋");
    Press("Screens/Gear/Start");
    WaitForScene("survival");
    runner->RunSeconds(2);
    EXPECT_EQ(Count("Gear/Items/Trash Bag"), 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainMenu, EveryGearChoiceIsShownByTheNameTheBackpackGivesIt) {
    scenes->LoadScene("mainmenu");
    std::vector<std::pair<std::string, std::string>> shown;  // choice, name shown in the menu
    for (const char* list : {"Systems/GearChoices/Primary", "Systems/GearChoices/Secondary"}) {
        Engine::SceneObject* choices = Find(list);
        ASSERT_NE(choices, nullptr) << list;
        for (std::size_t i = 0; i < choices->ChildCount(); ++i) {
            Engine::SceneObject* choice = choices->Child(i);
            auto* name = choice->GetComponent<TarnwickGame::StartingGearShownName>();
            if (choice->Name() == "无" || choice->Name() == "随机") {
                EXPECT_EQ(name, nullptr) << "the two words are shown as they are";
                continue;
            }
            ASSERT_NE(name, nullptr) << choice->Name() << " has no name to be shown by";
            shown.emplace_back(choice->Name(), name->shownName);
        }
    }
    ASSERT_EQ(shown.size(), 15u);
    scenes->LoadScene("survival");
    for (const auto& [item, name] : shown) {
        auto* counter = Counter("Gear/Items/" + item);
        ASSERT_NE(counter, nullptr) << item;
        EXPECT_EQ(counter->itemName, name) << item;
    }
}

TEST_F(MainMenu, TheCurrentSlotIsMarkedAndEachSlotShowsItsOwnSave) {
    SaveAGameInSlotOne();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Marked(1));
    EXPECT_FALSE(Marked(2));
    EXPECT_FALSE(Marked(3));
    EXPECT_EQ(SlotState(1), "有进行中的游戏");
    // Slot 3 was the current slot until slot 1 was picked, which wrote its profile: it still
    // holds no game.
    EXPECT_EQ(SlotState(2), "空存档位");
    EXPECT_EQ(SlotState(3), "空存档位");
    const std::string line = Label(LINE);
    EXPECT_NE(line.find("独木舟河"), std::string::npos) << line;
    EXPECT_NE(line.find("幸存者"), std::string::npos) << line;
    EXPECT_TRUE(Shown("Screens/Home/Continue"));

    Press("Screens/Home/Slots/Slot2");
    EXPECT_TRUE(Marked(2));
    EXPECT_FALSE(Marked(1));
    EXPECT_EQ(Label(LINE), "没有进行中的游戏");
    EXPECT_FALSE(Shown("Screens/Home/Continue"));
    EXPECT_TRUE(Shown("Screens/Home/ContinueDisabled"));
    EXPECT_EQ(SlotState(1), "有进行中的游戏");
    EXPECT_EQ(SlotState(3), "空存档位");

    Press("Screens/Home/Slots/Slot1");
    EXPECT_EQ(Label(LINE), line);
    EXPECT_TRUE(Shown("Screens/Home/Continue"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainMenu, ANewGameOverARunningOneIsAskedForFirst) {
    SaveAGameInSlotOne();
    ASSERT_FALSE(HasFatalFailure());
    Press("Screens/Home/NewGame");
    ASSERT_TRUE(Shown("Screens/ReplaceGame"));
    EXPECT_FALSE(input->IsClickable("Screens/Home/Continue")) << "the question covers the menu";
    Press("Screens/ReplaceGame/Panel/Keep");
    EXPECT_FALSE(Shown("Screens/ReplaceGame"));
    EXPECT_TRUE(input->IsClickable("Screens/Home/Continue"));

    Press("Screens/Home/NewGame");
    Press("Screens/ReplaceGame/Panel/Replace");
    EXPECT_FALSE(Shown("Screens/ReplaceGame"));
    EXPECT_TRUE(input->IsClickable("Screens/Scenario/Lake"));

    // A slot without a game goes straight on.
    Press("Screens/Scenario/Back");
    Press("Screens/Home/Slots/Slot2");
    Press("Screens/Home/NewGame");
    EXPECT_FALSE(Shown("Screens/ReplaceGame"));
    EXPECT_TRUE(input->IsClickable("Screens/Scenario/Lake"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainMenu, ASaveThatCannotBeReadIsMarkedOnItsSlotAndItsErrorScreenLeadsBack) {
    SaveAGameInSlotOne();
    ASSERT_FALSE(HasFatalFailure());
    // Damaged while the menu offers it: continuing fails and shows the error screen.
    Damage("p1_multipleremaining.dat");
    Press("Screens/Home/Continue");
    WaitForScene("survival");
    runner->RunSeconds(2);
    ASSERT_TRUE(Shown("Overlays/Error"));
    EXPECT_NE(Label("Overlays/Error/Panel/Text").find("Error: "), std::string::npos);
    Press("Overlays/Error/Panel/MainMenu");
    WaitForScene("mainmenu");
    runner->RunSeconds(1);
    EXPECT_EQ(SlotState(1), "存档已损坏");
    EXPECT_EQ(Label(LINE), "这个存档位的存档已损坏，读不出来，无法继续。");
    EXPECT_FALSE(Shown("Screens/Home/Continue"));
    // The slot's damaged save is not overwritten without a word either.
    Press("Screens/Home/NewGame");
    EXPECT_TRUE(Shown("Screens/ReplaceGame"));

    // A damaged game state file says the same after a restart.
    Damage("p1_gamestate.dat");
    Restart();
    OpenMenu();
    EXPECT_TRUE(Marked(1));
    EXPECT_EQ(SlotState(1), "存档已损坏");
    EXPECT_EQ(Label(LINE), "这个存档位的存档已损坏，读不出来，无法继续。");
    EXPECT_FALSE(Shown("Screens/Home/Continue"));
}

TEST_F(MainMenu, WhenTheStoredSlotIsLostTheSlotSavedLastIsCurrent) {
    SaveAGameInSlotOne();
    ASSERT_FALSE(HasFatalFailure());
    const std::string line = Label(LINE);
    Press("Screens/Home/Slots/Slot2");  // stored as the current slot, then lost below
    Damage("prefs.json");
    Restart();
    OpenMenu();
    EXPECT_TRUE(Marked(1));
    EXPECT_EQ(Label(LINE), line);
    EXPECT_TRUE(Shown("Screens/Home/Continue"));
}

}  // namespace
}  // namespace ContentTest
