// The achievements of the real content: one for every unlock event the game raises, each earned
// by its event and kept in the slot's file across a restart, and the achievements screen of the
// main menu with the survival rating.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ContentGame.h"
#include "engine/DataFolder.h"
#include "gamestate/AchievementSavePacket.h"
#include "outcomes/Achievement.h"
#include "outcomes/AchievementHandler.h"

namespace ContentTest {
namespace {

using TarnwickGame::Achievement;
using TarnwickGame::AchievementHandler;

// Every unlock event of the game: the things that happen, the three levels won, and the 24
// victories by scenario, way and level.
std::vector<std::string> UnlockEvents() {
    // These 14 names and the 4 x 2 x 3 = 24 combinations below make 38, and the test holds the
    // content to that number: an achievement added to the content without its event here fails the
    // size check.
    std::vector<std::string> events = {
        "UnlockAchievementSnakeBite",      "UnlockAchievementTimeGoesBy",
        "UnlockAchievementBerries",        "UnlockAchievementCrunchy",
        "UnlockAchievementDisgusting",     "AchievementAteUnknownMushrooms",
        "UnlockAchievementNauseous",       "UnlockAchievementOuch",
        "UnlockAchievementRaincover",      "AchievementBoiledWater",
        "AchievementHuntedDownWildPiglet", "WonGameOnCamperDifficulty",
        "WonGameOnSurvivorDifficulty",     "WonGameOnExtremeDifficulty",
    };
    // The parts are joined in this order without a separator, as in PikeLakeWinTravelEasy, and the
    // result must match the event an achievement listens to letter for letter.
    for (const char* scenario : {"PikeLake", "CanoeRiver", "Mountains", "Swamp"}) {
        for (const char* way : {"WinTravel", "WinRescue"}) {
            for (const char* level : {"Easy", "Normal", "Hard"}) {
                events.push_back(std::string(scenario) + way + level);
            }
        }
    }
    return events;
}

class Achievements : public ContentGame {
protected:
    // Looks the handler up through the current context on each call, so after a restart it is
    // asked for again instead of reusing a pointer taken from the closed game.
    AchievementHandler* Registry() const { return AchievementHandler::Instance(*context); }
    std::vector<std::string> IdsOnDisk(const char* file) const {
        std::vector<std::string> ids;
        const auto bytes = Engine::DataFolder::ReadFile(dataDir / file, 1 << 20);
        for (const auto& packet : TarnwickGame::AchievementSavePacket::DecodeList(*bytes)) {
            // A packet without an id is kept as an empty string, so it shows in the comparison
            // with the earned ids instead of being dropped.
            ids.push_back(packet.uniqueId.value_or(""));
        }
        return ids;
    }
};

TEST_F(Achievements, EveryUnlockEventEarnsItsOwnAchievementAndTheSlotKeepsThemOverARestart) {
    Boot();
    WaitForScene("mainmenu");
    Press("Screens/Home/Slots/Slot2");
    AchievementHandler* registry = Registry();
    ASSERT_NE(registry, nullptr);
    const std::vector<std::string> events = UnlockEvents();
    ASSERT_EQ(registry->GetAllAchievements().size(), events.size())
        << "one achievement per unlock event";
    // Before anything is earned the rating reads as a question mark, not 0.
    EXPECT_EQ(registry->GetSurvivalRating(), "?");

    std::set<std::string> ids;
    for (const std::string& event : events) {
        SCOPED_TRACE(event);
        // Remembers what was complete before the raise, so what the event itself earned can be
        // told apart. An event that earns nothing, or two at once, gives a count other than 1.
        std::vector<Achievement*> before;
        for (Achievement* a : registry->GetAllAchievements()) {
            if (a->IsCompleted()) {
                before.push_back(a);
            }
        }
        context->Bus().Raise(event);
        int newlyEarned = 0;
        for (Achievement* a : registry->GetAllAchievements()) {
            if (a->IsCompleted() && std::find(before.begin(), before.end(), a) == before.end()) {
                ++newlyEarned;
                EXPECT_EQ(a->unlockEventToListen, event);
                ids.insert(a->GetUniqueId());
            }
        }
        EXPECT_EQ(newlyEarned, 1);
    }
    EXPECT_EQ(ids.size(), events.size()) << "no two share an id";
    EXPECT_EQ(registry->GetSurvivalRating(), std::to_string(events.size()));
    EXPECT_EQ(registry->GetMaxSurvivalRating(), std::to_string(events.size()));
    // The file is read while the game is still running, so the achievements must have been written
    // by now and not just on closing.
    const auto onDisk = IdsOnDisk("p2_achievements.dat");
    EXPECT_EQ(std::set<std::string>(onDisk.begin(), onDisk.end()), ids);
    EXPECT_FALSE(std::filesystem::exists(dataDir / "p1_achievements.dat")) << "slot 2's own";

    CloseGame();
    OpenGame(7);
    Boot();
    WaitForScene("mainmenu");
    // No slot is pressed after the restart, so the earned achievements must already be loaded from
    // disk when the menu appears.
    EXPECT_EQ(Registry()->GetSurvivalRating(), std::to_string(events.size()))
        << "loaded at start-up";
    // The message after the check is evaluated just when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Achievements, TheHomeScreenShowsTheRatingAndItsScreenListsEachAchievementOnce) {
    Boot();
    WaitForScene("mainmenu");
    Press("Screens/Home/Slots/Slot1");
    EXPECT_EQ(Label("Screens/Home/Achievements/Rating"), "?");
    context->Bus().Raise("AchievementBoiledWater");
    context->Bus().Raise("UnlockAchievementOuch");
    // The label must follow the two events while the home screen stays open, without a slot being
    // pressed again.
    EXPECT_EQ(Label("Screens/Home/Achievements/Rating"), "2");
    Press("Screens/Home/Achievements");
    const auto max = Registry()->GetMaxSurvivalRating();
    EXPECT_EQ(Label("Screens/Achievements/Rating"), "当前完成挑战 2 (最大额定值为 " + max + ")");
    int rows = 0;
    int earned = 0;
    // Earned and unearned achievements both get a row, so the row count is held to the maximum
    // rating; the object's name tells which are earned.
    for (const auto& row : Find("Screens/Achievements/List/Rows")->Children()) {
        ++rows;
        earned += row->Name() == "Earned" ? 1 : 0;
    }
    EXPECT_EQ(std::to_string(rows), max);
    EXPECT_EQ(earned, 2);
    Press("Screens/Achievements/Back");
    Press("Screens/Home/Achievements");
    // A list that added its rows anew on each opening, without removing the old ones, would hold
    // twice the number here.
    EXPECT_EQ(std::to_string(Find("Screens/Achievements/List/Rows")->Children().size()), max)
        << "opened again: each once";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace ContentTest
