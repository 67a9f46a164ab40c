// What the real content writes into a data folder and shows from it: the profile of the slot,
// the highscores of each slot, the stored preferences of a first start, and nothing outside the
// three slots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ContentGame.h"
#include "engine/Prefs.h"
#include "gamestate/Highscore.h"
#include "gamestate/PlayerProfilePacket.h"

namespace ContentTest {
namespace {

using TarnwickGame::Highscore;

// Seeds or reads raw files in dataDir and drives the real scenes against them. OpenMainMenu goes
// through the boot scene, while the last test loads the survival scene directly with preferences
// it stores itself. Log lines above Info level gather in warnings from SetUp on, so a test can ask
// for a silent start.
class SlotFiles : public ContentGame {
protected:
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // next step. Binary mode keeps newline bytes inside the packet unchanged.
    void WriteFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(dataDir / name, std::ios::binary) << bytes;
    }
    // A file that is not there reads as an empty string, not as an error.
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(dataDir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void OpenMainMenu() {
        // Only boot is loaded by name; the main menu must follow from it by itself.
        scenes->LoadScene("boot");
        WaitForScene("mainmenu");
        runner->RunSeconds(SETTLE);
    }
    void SetUp() override {
        ContentGame::SetUp();
        // Added after the base SetUp, so lines logged during that are not collected.
        context->Logger().AddListener([this](const Engine::LogLine& line) {
            if (line.level != Engine::LogLevel::Info) {
                warnings.push_back(line.context + ": " + line.message);
            }
        });
    }
    std::vector<std::string> warnings;
};

// The version is the same 319 that a first start stores under RESETED_SCORES_IN_VERSION.
Highscore Score(int scenario, int level, int result, int days, int milesLeft) {
    Highscore score;
    score.scenarioId = scenario;
    score.difficulty = level;
    score.version = 319;
    score.result = result;
    score.score_days_survived = days;
    score.score_miles_from_safety = milesLeft;
    return score;
}

TEST_F(SlotFiles, TheHighscoreScreenShowsTheCurrentSlotsTable) {
    // Slot 3 is current without a press. Both scores are for scenario 1002 at level 20: result 3
    // with 7 miles left fills Best, and result 100 with 3 days fills Win.
    WriteFile("p3_score.dat",
              Highscore::EncodeList({Score(1002, 20, 3, 2, 7), Score(1002, 20, 100, 3, 0)}));
    WriteFile("p1_score.dat",
              Highscore::EncodeList({Score(1003, 30, 2, 4, 11), Score(1004, 10, 100, 5, 0)}));
    OpenMainMenu();
    Press("Screens/Home/Highscores");
    EXPECT_EQ(Label("Screens/Highscores/RiverSURVIVORBest"), "7 MILES TO SAFETY");
    EXPECT_EQ(Label("Screens/Highscores/RiverSURVIVORWin"), "3 DAYS");
    // This score is in slot 1's file, so dashes here show that the tables are not mixed.
    EXPECT_EQ(Label("Screens/Highscores/MountainsEXTREMEBest"), "---");

    // Another slot has its own table.
    Press("Screens/Highscores/Back");
    Press("Screens/Home/Slots/Slot1");
    Press("Screens/Home/Highscores");
    EXPECT_EQ(Label("Screens/Highscores/RiverSURVIVORBest"), "---");
    EXPECT_EQ(Label("Screens/Highscores/MountainsEXTREMEBest"), "11 MILES TO SAFETY");
    EXPECT_EQ(Label("Screens/Highscores/SwampPREPAREDWin"), "5 DAYS");
    // The message is streamed only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SlotFiles, TheMainMenuWritesTheSlotsProfileBeforeItShowsTheSlots) {
    OpenMainMenu();
    const auto profile = TarnwickGame::PlayerProfilePacket::Decode(ReadFile("p3_profile.dat"));
    EXPECT_EQ(profile.playerId, 3);
    EXPECT_EQ(profile.deathsCounter, 0);
    // A written profile is not a game: each card tells its slot's save, and neither has one.
    EXPECT_EQ(Label("Screens/Home/Slots/Slot3/FileState"), "空存档位");
    EXPECT_EQ(Label("Screens/Home/Slots/Slot1/FileState"), "空存档位");
}

TEST_F(SlotFiles, AFirstStartWipesNothingAndSaysNothingAboutIt) {
    OpenMainMenu();
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    auto* prefs = context->Service<Engine::Prefs>();
    EXPECT_EQ(prefs->GetInt("RESETED_SCORES_IN_VERSION"), 319);
    // The start-up's keys stay.
    EXPECT_EQ(prefs->GetInt("current_player_profile_id"), 3);
    EXPECT_TRUE(prefs->HasKey("merge_state"));
}

TEST_F(SlotFiles, TheSurvivalSceneOpenedAloneWritesNoFileOutsideTheSlots) {
    auto* prefs = context->Service<Engine::Prefs>();
    // Boot and the main menu do not run here, so the test stores the keys for a new River game at
    // level 20 itself.
    prefs->SetInt("RESETED_SCORES_IN_VERSION", 319);
    prefs->SetInt("is_new_game_selected", 1);
    prefs->SetInt("new_game_scenarioid", 1002);
    prefs->SetInt("starting_difficulty", 20);
    scenes->LoadScene("survival");
    WaitForScene("survival");
    runner->RunSeconds(2);
    // Pause and quit are both sent, with a second of frames between them for files to be written.
    context->SendApplicationPause(true);
    runner->RunSeconds(1);
    context->SendApplicationQuit();
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        const std::string name = entry.path().filename().string();
        // No slot id is stored in this test; a name built from a negative or zero id would start
        // with p- or p0.
        EXPECT_FALSE(name.starts_with("p-") || name.starts_with("p0")) << name;
    }
}

}  // namespace
}  // namespace ContentTest
