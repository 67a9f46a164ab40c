// The achievement registry: earning by the unlock event (once), the slot's file written and read
// back by the save file reader, a damaged or outdated file survived, the rating, the list screen,
// the popup and the long-play achievement.
#include "outcomes/AchievementHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MultipleRemaining.h"
#include "core/UniqueId.h"
#include "engine/DataFolder.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/Text.h"
#include "gamestate/AchievementSavePacket.h"
#include "gamestate/PlayerProfile.h"
#include "outcomes/Achievement.h"
#include "outcomes/AchievementPopup.h"
#include "outcomes/AchievementUIitem.h"
#include "outcomes/AchievementUIpopulator.h"
#include "outcomes/CompleteTimeGoesByAchievement.h"
#include "outcomes/RegisterOutcomes.h"
#include "outcomes/ShowSurvivalRating.h"
#include "services/GamingServiceHandler.h"
#include "services/GooglePlayHandler.h"
#include "services/LocalGamingService.h"
#include "support/TestScene.h"

namespace {

using namespace TarnwickGame;

// Pairs the event that unlocks an achievement with the unique id that stands for it in the save
// file.
struct Earnable {
    const char* event;
    const char* id;
};
// The order matters: Registry adds its achievements in this order, so achievements[i] belongs to
// THREE[i], and the save file is expected to follow it too.
const Earnable THREE[] = {
    {"UnlockAchievementSnakeBite", "snakebite"},
    {"AchievementBoiledWater", "boiled_water"},
    {"PikeLakeWinTravelHard", "pike_lake_wintravel_extreme"},
};

// A registry of three achievements for slot 3, with its sound, a rating label and, when asked,
// files already in the data folder before the start.
struct Registry {
    // The order of steps matters. Files are written first so that loading finds them, the
    // achievements get their fields before the scene starts, and the profile is initialised before
    // the handler loads the current player's achievements.
    explicit Registry(const std::vector<std::pair<std::string, std::string>>& files = {}) {
        Engine::DataFolder& folder = scene.UseDataFolder();
        for (const auto& [name, bytes] : files) {
            folder.Write(name, bytes);
        }
        profile = scene.Add<PlayerProfile>("Player");
        handler = scene.Add<AchievementHandler>("Achievements");
        handler->achievementSound = scene.Add<Engine::AudioSource>("Achievements");
        for (const Earnable& e : THREE) {
            const std::string path = std::string("Achievements/") + e.id;
            // The id sits on the same object as its achievement, and it is what the save file
            // stores and what loading looks up.
            scene.Add<UniqueId>(path)->uniqueId = e.id;
            auto* achievement = scene.Add<Achievement>(path);
            achievement->unlockEventToListen = e.event;
            achievement->achievementTitle = std::string("title of ") + e.id;
            achievement->achievementHandler = handler;
            achievements.push_back(achievement);
        }
        rating = scene.Add<Engine::Text>("Rating");
        scene.Add<ShowSurvivalRating>("Rating")->ratingText = rating;
        // Listening begins before the start, so an earned event raised during start or loading
        // would be recorded as well.
        scene.Bus().Listen(AchievementHandler::EARNED_EVENT, this, &Registry::OnEarned);
        scene.Start();
        profile->Init();
        handler->Init();
        handler->LoadCurrentPlayerAchievements();
    }
    // The bus was given a pointer to this object, so it has to be released here. The scene is a
    // member and is still alive while this body runs.
    ~Registry() {
        scene.Bus().StopListening(AchievementHandler::EARNED_EVENT, this, &Registry::OnEarned);
    }
    void OnEarned(const std::string& title) { earned.push_back(title); }

    // Reads the file afresh on each call, so it shows what was really written and not what the
    // handler remembers. The file must exist, because the result of Read is dereferenced
    // unchecked. A packet without an id appears as "(none)" and so fails a comparison visibly.
    std::vector<std::string> IdsOnDisk() {
        std::vector<std::string> ids;
        for (const auto& packet :
             AchievementSavePacket::DecodeList(*scene.UseDataFolder().Read(FILE_NAME))) {
            ids.push_back(packet.uniqueId.value_or("(none)"));
        }
        return ids;
    }
    // Matches the text anywhere in a warning, not just at its beginning, so a prefix put before
    // the message does no harm.
    bool Warned(const std::string& start) {
        for (const std::string& line : scene.Warnings()) {
            if (line.find(start) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // The file name carries the slot number: p3 here, while another test supplies p1 for slot 1.
    static constexpr const char* FILE_NAME = "p3_achievements.dat";
    TestSupport::TestScene scene;
    PlayerProfile* profile;
    AchievementHandler* handler;
    std::vector<Achievement*> achievements;
    Engine::Text* rating;
    std::vector<std::string> earned;
};

// Encodes the ids in the order given, with no check against the registry, so a test can also write
// ids that no achievement has.
std::string FileOf(const std::vector<std::string>& ids) {
    std::vector<AchievementSavePacket> list;
    for (const std::string& id : ids) {
        list.push_back(AchievementSavePacket{id});
    }
    return AchievementSavePacket::EncodeList(list);
}

TEST(Achievements, EachUnlockEventEarnsItsOwnAndTheFileListsTheEarnedInRegistryOrder) {
    // Earned last to first: the file keeps the registry's order, not the order of earning.
    Registry r;
    std::vector<std::string> expected;
    // Traced through: after the first pass the file holds the pike lake id alone, then
    // boiled_water before it, then snakebite in front of both. Inserting at the beginning of
    // expected gives registry order, although the earning runs the other way.
    for (int i = 2; i >= 0; --i) {
        SCOPED_TRACE(THREE[i].event);
        r.scene.Bus().Raise(THREE[i].event);
        EXPECT_TRUE(r.achievements[i]->IsCompleted());
        // Those with a lower index have not had their event yet, so an event that earned a
        // neighbour too would show up here.
        for (int other = 0; other < i; ++other) {
            EXPECT_FALSE(r.achievements[other]->IsCompleted()) << THREE[other].id;
        }
        expected.insert(expected.begin(), THREE[i].id);
        EXPECT_EQ(r.IdsOnDisk(), expected) << "written at the unlock";
    }
    EXPECT_EQ(r.rating->GetText(), "3");
}

TEST(Achievements, TheSameEventTwiceEarnsOnceWithOneSoundAndOnePopup) {
    Registry r;
    r.scene.Bus().Raise("AchievementBoiledWater");
    // The sound is stopped between the raises. Otherwise the first one could still be playing and
    // would look like a second.
    r.handler->achievementSound->Stop();
    r.scene.Bus().Raise("AchievementBoiledWater");
    EXPECT_FALSE(r.handler->achievementSound->IsPlaying()) << "no second sound";
    EXPECT_EQ(r.earned, std::vector<std::string>{"title of boiled_water"});
    EXPECT_EQ(r.handler->GetCompletedAchievements().size(), 1u);
}

// With nothing earned the rating is a question mark and not "0", both from the handler and on the
// label, while the maximum still counts the three registered achievements.
TEST(Achievements, ASlotWithoutFileHasNothingEarnedAndTheRatingIsAQuestionMark) {
    Registry r;
    EXPECT_EQ(r.handler->GetSurvivalRating(), "?");
    EXPECT_EQ(r.handler->GetMaxSurvivalRating(), "3");
    EXPECT_EQ(r.rating->GetText(), "?");
    // Returning to the main menu with nothing earned writes nothing.
    r.handler->SaveCurrentPlayerAchievements();
    EXPECT_FALSE(r.scene.UseDataFolder().Exists(Registry::FILE_NAME));
}

TEST(Achievements, TheSavedFileIsLoadedAtTheNextStartAndAnUnknownIdIsSkippedWithAWarning) {
    // The unknown id stands between two known ones, so snakebite loads only if reading goes on
    // after the skip. The file's order also differs from the registry's, which shows that entries
    // are matched by id and not by position.
    Registry r({{Registry::FILE_NAME, FileOf({"boiled_water", "an_old_one", "snakebite"})}});
    EXPECT_TRUE(r.achievements[0]->IsCompleted());
    EXPECT_TRUE(r.achievements[1]->IsCompleted());
    EXPECT_FALSE(r.achievements[2]->IsCompleted());
    EXPECT_TRUE(r.Warned("could not find achievement by unique id: an_old_one"));
    EXPECT_EQ(r.handler->GetSurvivalRating(), "2");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(r.scene.Errors().empty()) << r.scene.Errors().front();
}

// A file that cannot be decoded counts as nothing earned and raises a warning, not an error.
// Saving while nothing is earned leaves its bytes alone; the first unlock then replaces the whole
// file with a valid list.
TEST(Achievements, ADamagedFileGivesNothingEarnedAWarningAndStaysUntilTheNextUnlock) {
    const std::string damaged = "scratched: not a list of achievements";
    Registry r({{Registry::FILE_NAME, damaged}});
    EXPECT_EQ(r.handler->GetSurvivalRating(), "?");
    EXPECT_TRUE(r.Warned("problem loading file: "));
    EXPECT_TRUE(r.scene.Errors().empty()) << r.scene.Errors().front();
    r.handler->SaveCurrentPlayerAchievements();  // the main menu opens
    EXPECT_EQ(*r.scene.UseDataFolder().Read(Registry::FILE_NAME), damaged);
    r.scene.Bus().Raise("UnlockAchievementSnakeBite");
    EXPECT_EQ(r.IdsOnDisk(), std::vector<std::string>{"snakebite"});
}

TEST(Achievements, AnotherSlotLoadsItsOwnAndTheListIsBuiltAnewForIt) {
    // The file belongs to slot 1 while the registry starts on slot 3, so its achievement must not
    // show until the player is changed.
    Registry r({{"p1_achievements.dat", FileOf({"pike_lake_wintravel_extreme"})}});
    RegisterOutcomes(r.scene.Ctx().Types());
    Engine::RegisterUi(r.scene.Ctx().Types());
    r.scene.Bus().Raise("UnlockAchievementSnakeBite");
    // The screen stays inactive while the populator is added and its fields are filled, so it does
    // not come alive half set up.
    r.scene.Object("Screen")->SetActive(false);
    auto* populator = r.scene.Add<AchievementUIpopulator>("Screen");
    // The two templates differ in name alone. The rows built from them keep that name, which is
    // how the test tells an earned row from one that is not.
    for (const char* name : {"Earned", "NotEarned"}) {
        Engine::SceneObject* row = r.scene.Object(std::string("Templates/") + name);
        auto* item = row->AddComponent<AchievementUIitem>();
        item->title = r.scene.Add<Engine::Text>(std::string("Templates/") + name + "/Title");
        item->description = r.scene.Add<Engine::Text>(std::string("Templates/") + name + "/Text");
    }
    r.scene.Object("Templates")->SetActive(false);
    populator->completedAchievementTemplate = r.scene.Object("Templates/Earned");
    populator->notCompletedAchievementTemplate = r.scene.Object("Templates/NotEarned");
    populator->achievementsTransform = r.scene.Object("Screen/Rows");
    populator->currentRatingText = r.scene.Add<Engine::Text>("Screen/Rating");
    r.scene.Object("Screen")->SetActive(true);
    r.scene.RunFrames(1);

    // Lists the rows as name and title. Rows marked for destruction are still children until they
    // are removed, and no frame runs between the second Populate and the check, so they have to be
    // skipped or the old list would be counted too.
    auto rows = [&] {
        std::vector<std::string> shown;
        for (const auto& row : populator->achievementsTransform->Children()) {
            if (!row->IsDestroyPending()) {
                shown.push_back(row->Name() + ":" +
                                row->GetComponent<AchievementUIitem>()->title->GetText());
            }
        }
        return shown;
    };
    populator->Populate();
    EXPECT_EQ(rows(), (std::vector<std::string>{"Earned:title of snakebite",
                                                "NotEarned:title of boiled_water",
                                                "NotEarned:title of pike_lake_wintravel_extreme"}));
    EXPECT_EQ(populator->currentRatingText->GetText(), "当前完成挑战 1 (最大额定值为 3)");

    // Changing the slot loads the other file at once: the rating label is right before the list is
    // built again. Both slots have one achievement, so it is the rows that prove the switch, with
    // snakebite falling back to not earned.
    r.profile->ChangePlayerInMainMenu(1);
    EXPECT_EQ(r.rating->GetText(), "1");
    populator->Populate();
    EXPECT_EQ(rows(), (std::vector<std::string>{"NotEarned:title of snakebite",
                                                "NotEarned:title of boiled_water",
                                                "Earned:title of pike_lake_wintravel_extreme"}))
        << "each once, in the new slot's state";
}

// The first title appears at 0 seconds and the second at 3. At 6 the box is still open, though the
// first one's four seconds ended at 4; at 7.5 the second one's time, which ended at 7, is over and
// the box is closed.
TEST(Achievements, ThePopupShowsTheTitleForAFewSecondsAndALaterOneStartsItsTimeAgain) {
    Registry r;
    r.scene.Object("Popup")->SetActive(false);
    auto* popup = r.scene.Add<AchievementPopup>("Popup");
    popup->popupGO = r.scene.Object("Popup/Box");
    popup->titleText = r.scene.Add<Engine::Text>("Popup/Box/Title");
    // The box starts hidden, so finding it active after the raise shows that the popup opened it.
    popup->popupGO->SetActive(false);
    r.scene.Object("Popup")->SetActive(true);
    r.scene.RunFrames(1);
    r.scene.Bus().Raise("AchievementBoiledWater");
    EXPECT_TRUE(popup->popupGO->ActiveSelf());
    EXPECT_EQ(popup->titleText->GetText(), "title of boiled_water");
    r.scene.RunSeconds(3);
    r.scene.Bus().Raise("UnlockAchievementSnakeBite");
    r.scene.RunSeconds(3);
    EXPECT_TRUE(popup->popupGO->ActiveSelf()) << "the second one's four seconds";
    EXPECT_EQ(popup->titleText->GetText(), "title of snakebite");
    r.scene.RunSeconds(1.5);
    EXPECT_FALSE(popup->popupGO->ActiveSelf());
}

TEST(Achievements, LongPlayUnlocksAbove6000SecondsOncePerLoadedGame) {
    Registry r;
    auto* seconds = r.scene.Add<MultipleRemaining>("Game Seconds");
    // The maximum is set far above the 6001 seconds used below, so the limit of the counter does
    // not come into play.
    seconds->remainingMax = 99999;
    int raised = 0;
    // The bus calls a member function on an object, so a small local listener holds a pointer to
    // the tally. It lives on the stack and must be taken off the bus before the test returns.
    struct Counter {
        int* n;
        void On() { ++*n; }
    } counter{&raised};
    r.scene.Bus().Listen(CompleteTimeGoesByAchievement::UNLOCK_EVENT, &counter, &Counter::On);
    r.scene.Object("PlayTime")->SetActive(false);
    r.scene.Add<CompleteTimeGoesByAchievement>("PlayTime")->logPlaytime = seconds;
    r.scene.Object("PlayTime")->SetActive(true);
    // The limit is exclusive: 6000 seconds raise nothing and 6001 do. Three frames then pass above
    // the limit with a single raise, so the unlock is not repeated on each frame.
    seconds->SetRemainingCountTo(6000);
    r.scene.RunFrames(2);
    EXPECT_EQ(raised, 0);
    seconds->SetRemainingCountTo(6001);
    r.scene.RunFrames(3);
    EXPECT_EQ(raised, 1);
    r.scene.Bus().StopListening(CompleteTimeGoesByAchievement::UNLOCK_EVENT, &counter,
                                &Counter::On);
}

// The gaming service: reported while signed in, and earned and saved locally either way.
TEST(Achievements, EarningReportsToTheGamingServiceOnlyWhileSignedIn) {
    Registry r;
    // The context takes ownership of the service and hands back a reference to the base type. The
    // cast further down is valid because a LocalGamingService is exactly what was provided.
    auto& service = r.scene.Ctx().Provide(std::unique_ptr<GamingService>(
        std::make_unique<LocalGamingService>(&r.scene.UseDataFolder(), nullptr, nullptr)));
    auto* holder = r.scene.Add<GooglePlayHandler>("Online");
    auto* online = r.scene.Add<GamingServiceHandler>("Online");
    online->googlePlayHandler = holder;
    r.handler->gamingService = online;
    r.achievements[0]->achievementIdInGooglePlay = "achievement_snakebite";
    r.achievements[1]->achievementIdInGooglePlay = "achievement_it_is_boiling";
    r.scene.RunFrames(1);
    auto& local = static_cast<LocalGamingService&>(service);

    r.scene.Bus().Raise("UnlockAchievementSnakeBite");
    EXPECT_TRUE(r.achievements[0]->IsCompleted());
    EXPECT_EQ(r.IdsOnDisk(), std::vector<std::string>{"snakebite"});
    EXPECT_TRUE(local.UnlockedAchievements().empty()) << "not signed in: no report";

    // The snakebite earned before signing in is not reported afterwards: the exact comparison
    // allows just the achievement earned while connected.
    holder->Connect();
    r.scene.Bus().Raise("AchievementBoiledWater");
    EXPECT_EQ(local.UnlockedAchievements(), std::set<std::string>{"achievement_it_is_boiling"});
}

}  // namespace
