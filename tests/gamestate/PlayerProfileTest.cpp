/*
 * Exercises PlayerProfile in a test scene: how it chooses the current slot, switches slots, counts
 * play time and names its files. Tests that need stored state put preferences and files in place
 * before the scene starts and Init, InitPlayerId or SelectPlayer reads them. Results are then read
 * from the profile object, from the current_player_profile_id preference and from records such as
 * p3_profile.dat decoded off the data folder. Slots run from 1 to 3, and a fresh installation gets
 * slot 3.
 */
#include "gamestate/PlayerProfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/DataFolder.h"
#include "gamestate/PlayerProfilePacket.h"
#include "support/EventRecorder.h"
#include "support/TestScene.h"

namespace {

using TarnwickGame::PlayerProfile;
using TarnwickGame::PlayerProfilePacket;

// The data folder is set up in the constructor, before a test can start the scene. Later
// UseDataFolder calls hand back the same folder, so tests use them to read and write slot files.
struct Profile {
    Profile() {
        profile = scene.Add<PlayerProfile>("Profile");
        scene.UseDataFolder();
    }
    TestSupport::TestScene scene;
    PlayerProfile* profile;
};

TEST(PlayerProfile, AFreshInstallationStartsOnSlotThreeWithItsDefaults) {
    // 7 and 0 are numbers no slot has, so they must be treated like a missing key: slot 3 is taken
    // and written back over the bad value.
    for (const char* stored : {"missing", "7", "0"}) {
        Profile p;
        if (std::string(stored) != "missing") {
            p.scene.GetPrefs().SetInt("current_player_profile_id", std::stoi(stored));
        }
        p.scene.Start();
        p.profile->Init();
        EXPECT_EQ(p.profile->GetPlayerId(), 3) << stored;
        EXPECT_EQ(p.profile->GetPlayerName(), "幸存者");
        EXPECT_EQ(p.profile->GetPlayerImageId(), 2);
        EXPECT_TRUE(p.profile->UseOnlineGamingService());
        EXPECT_TRUE(p.profile->GetTryAutoConnectingToGamingService());
        EXPECT_EQ(p.scene.GetPrefs().GetInt("current_player_profile_id"), 3);
    }
}

// Damaged or wiped preferences lose the current slot; the slot whose game was saved last is the
// one the player was playing.
TEST(PlayerProfile, ALostCurrentSlotBecomesTheSlotSavedLast) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> saved;  // slot, minutes ago its game state was written
        int stored;                              // 0: the key is missing
        int chosen;
    };
    const std::vector<Case> cases = {
        {"no saves", {}, 0, 3},
        {"one save", {{1, 30}}, 0, 1},
        {"the newer of two", {{1, 30}, {2, 5}}, 0, 2},
        {"the newer of three", {{3, 90}, {2, 60}, {1, 10}}, 0, 1},
        {"a stored slot is kept", {{1, 30}, {2, 5}}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p;
        Engine::DataFolder& folder = p.scene.UseDataFolder();
        for (auto [slot, minutesAgo] : c.saved) {
            const std::string name = "p" + std::to_string(slot) + "_gamestate.dat";
            folder.Write(name, "saved");
            // The write times are set by hand because files written moments apart would show no
            // useful age. Slot 2 at 5 minutes must beat slot 1 at 30, whichever was written first.
            std::filesystem::last_write_time(
                folder.PathOf(name),
                std::filesystem::file_time_type::clock::now() - std::chrono::minutes(minutesAgo));
        }
        if (c.stored != 0) {
            p.scene.GetPrefs().SetInt("current_player_profile_id", c.stored);
        }
        p.scene.Start();
        p.profile->InitPlayerId();
        EXPECT_EQ(p.profile->GetPlayerId(), c.chosen);
        EXPECT_EQ(p.scene.GetPrefs().GetInt("current_player_profile_id"), c.chosen);
    }
}

TEST(PlayerProfile, SwitchingSlotsSavesTheOldOneAddsItsPlayTimeAndAnnouncesTheChange) {
    Profile p;
    TestSupport::EventRecorder events(p.scene.Bus());
    // Recording starts before Init, so the single ChangedPlayer expected below covers Init and the
    // switch together.
    events.Record("ChangedPlayer");
    p.scene.Start();
    p.profile->Init();
    p.scene.RunSeconds(12.2);
    p.profile->ChangePlayerInMainMenu(1);

    const auto saved = PlayerProfilePacket::Decode(*p.scene.UseDataFolder().Read("p3_profile.dat"));
    EXPECT_EQ(saved.playerId, 3);
    // The 12.2 seconds played are stored as 13: a second that has begun counts as a whole one.
    EXPECT_EQ(saved.playTimeSeconds, 13);
    EXPECT_EQ(saved.continueInfo, "");
    EXPECT_EQ(p.profile->GetPlayerId(), 1);
    EXPECT_EQ(p.profile->GetPlayerName(), "简");
    EXPECT_EQ(p.profile->GetPlayerImageId(), 1);
    EXPECT_EQ(events.Count("ChangedPlayer"), 1);
    EXPECT_EQ(p.scene.GetPrefs().GetInt("current_player_profile_id"), 1);

    // Slot 3 comes back with what it saved.
    p.profile->ChangePlayerInMainMenu(3);
    EXPECT_EQ(p.profile->playTimeSeconds, 13);
    // There is no slot 4, and the refused switch must leave slot 3 current.
    EXPECT_THROW(p.profile->ChangePlayerInMainMenu(4), Engine::Error);
    EXPECT_EQ(p.profile->GetPlayerId(), 3);
}

TEST(PlayerProfile, ADamagedOrForeignProfileFileGivesTheSlotItsDefaults) {
    PlayerProfilePacket other;
    other.playerName = "someone";
    other.playerId = 2;
    // None of the three can be decoded: text that is no record, an empty file, and a record cut
    // off after 20 bytes. Each must give slot 1 its own defaults instead of an error.
    for (const std::string& bytes :
         {std::string("garbage"), std::string(), PlayerProfilePacket{}.Encode().substr(0, 20)}) {
        Profile p;
        p.scene.UseDataFolder().Write("p1_profile.dat", bytes);
        p.scene.Start();
        p.profile->SelectPlayer(1);
        EXPECT_EQ(p.profile->GetPlayerName(), "简");
        EXPECT_EQ(p.profile->GetPlayerId(), 1);
    }
    // A record naming another slot loads, but the slot keeps its own number (its paths).
    Profile p;
    p.scene.UseDataFolder().Write("p1_profile.dat", other.Encode());
    p.scene.Start();
    p.profile->SelectPlayer(1);
    EXPECT_EQ(p.profile->GetPlayerName(), "someone");
    EXPECT_EQ(p.profile->GetPlayerId(), 1);
}

TEST(PlayerProfile, SaveFileNamesAreBuiltOnlyFromTheSavePackets) {
    EXPECT_EQ(PlayerProfile::SaveFileName(3, "_gamestate"), "p3_gamestate.dat");
    EXPECT_EQ(PlayerProfile::SaveFileName(1, "_score"), "p1_score.dat");
    for (const char* refused : {"_achievements", "", "/../x", "_highscore"}) {
        try {
            PlayerProfile::SaveFileName(2, refused);
            // ADD_FAILURE lets the loop go on to the remaining names, where FAIL would leave the
            // test.
            ADD_FAILURE() << refused;
        } catch (const Engine::Error& error) {
            EXPECT_EQ(std::string(error.what()),
                      std::string("getsavepath not valid packet name: ") + refused);
        }
    }
    // A profile never initialised (a scene opened without the start-up) has no slot: its files
    // would be p-1_gamestate.dat and the like, beside every slot's own.
    for (int slot : {-1, 0, 4}) {
        EXPECT_THROW(PlayerProfile::SaveFileName(slot, "_gamestate"), Engine::Error) << slot;
    }
}

TEST(PlayerProfile, EverySessionsPlayTimeIsAddedToTheSlotsTotal) {
    Profile p;
    PlayerProfilePacket stored;
    stored.playerName = "简";
    stored.playerId = 1;
    stored.portraitImageId = 1;
    stored.playTimeSeconds = 100;
    stored.deathsCounter = 2;
    p.scene.UseDataFolder().Write("p1_profile.dat", stored.Encode());
    p.scene.Start();
    p.profile->SelectPlayer(1);

    p.scene.RunSeconds(7.5);
    p.profile->SaveCurrentPlayerProfile();
    // 100 stored seconds and 7.5 played give 108, with the half second rounded up.
    EXPECT_EQ(p.profile->playTimeSeconds, 108);
    p.scene.RunSeconds(2);
    p.profile->SaveCurrentPlayerProfile();
    const auto saved = PlayerProfilePacket::Decode(*p.scene.UseDataFolder().Read("p1_profile.dat"));
    // Only the 2 seconds since the last save are added, 108 + 2 = 110; adding the whole session
    // again would count the first 7.5 twice.
    EXPECT_EQ(saved.playTimeSeconds, 110);
    EXPECT_EQ(saved.deathsCounter, 2);
}

}  // namespace
