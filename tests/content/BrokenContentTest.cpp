// Content that cannot be loaded, on a copy of the real content: the player is shown the fault on
// the error screen, with a way on, and the saves stay as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "ContentGame.h"
#include "support/Files.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class BrokenContentTest : public ContentTest::ContentGame {
protected:
    BrokenContentTest() {
        fs::copy(TARNWICK_CONTENT_DIR, copy.Path() / "content", fs::copy_options::recursive);
        contentDir = copy.Path() / "content";
    }

    // Replaces the one place `from` stands in the file; returns the line it stands on.
    int Damage(const std::string& file, const std::string& from, const std::string& to) {
        const fs::path path = contentDir / file;
        std::string text = TestSupport::ReadFile(path);
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from << " stands more than once";
        const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
        text.replace(at, from.size(), to);
        TestSupport::WriteFile(path, text);
        return line;
    }

    // The save files of the data folder, by name.
    std::map<std::string, std::string> Saves() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(dataDir)) {
            if (entry.path().extension() == ".dat") {
                files[entry.path().filename().string()] = TestSupport::ReadFile(entry.path());
            }
        }
        return files;
    }

    TestSupport::TempFolder copy;
};

TEST_F(BrokenContentTest, ADamagedMainMenuIsNamedOnTheErrorScreenAndTriedAgain) {
    const std::string whole = TestSupport::ReadFile(contentDir / "scenes/mainmenu.jsonc");
    const int line = Damage("scenes/mainmenu.jsonc", R"("isMainmenu": true)", R"("isMainmenu": 7)");
    Boot();
    runner->RunSeconds(2);
    EXPECT_EQ(SceneName(), "boot");
    ASSERT_TRUE(Shown("ContentError"));
    EXPECT_EQ(Label("ContentError/Panel/Details"),
              "scenes/mainmenu.jsonc:" + std::to_string(line) +
                  "\nSystems/Menu: GameStateHandler.isMainmenu: wrong kind of value: expected "
                  "true or false, found a whole number");
    // Mended while the screen is up, the menu comes on the next try.
    TestSupport::WriteFile(contentDir / "scenes/mainmenu.jsonc", whole);
    Press("ContentError/Panel/Button");
    WaitForScene("mainmenu");
}

TEST_F(BrokenContentTest, ADamagedGameSceneIsNamedOnTheErrorScreenAndLeadsBackToTheMenu) {
    const int line =
        Damage("scenes/survival.jsonc", R"("daylightRemaining": "Gear/Stats/Daylight")",
               R"("daylightRemaining": "Gear/Stats/Nowhere")");
    Boot();
    Press("Screens/Home/Slots/Slot1");
    Press("Screens/Home/NewGame");
    Press("Screens/Scenario/Lake");
    Press("Screens/Difficulty/SURVIVOR");
    const auto saves = Saves();
    Press("Screens/Gear/Start");
    runner->RunSeconds(3);
    EXPECT_EQ(SceneName(), "mainmenu");
    ASSERT_TRUE(Shown("ContentError"));
    EXPECT_FALSE(Shown("Screens/Loading"));
    const std::string details = Label("ContentError/Panel/Details");
    EXPECT_EQ(details.substr(0, details.find('\n')),
              "scenes/survival.jsonc:" + std::to_string(line))
        << details;
    EXPECT_NE(details.find("Systems/Clock: GameTimeTicks.daylightRemaining: "), std::string::npos)
        << details;
    Press("ContentError/Panel/Button");
    EXPECT_FALSE(Shown("ContentError"));
    EXPECT_TRUE(Shown("Screens/Gear"));
    EXPECT_EQ(Saves(), saves);
}

}  // namespace
