/*
 * Keeps the run's registry of achievements and moves their completed flags to and from the current
 * slot's file. Init must come first, since it gathers the child achievements that the other
 * methods walk. The flags on those children are the truth; completedAchievements is a list rebuilt
 * from them when loading, saving or rating. An unlock passes through CompleteAchievement, which
 * notifies the service, sets the flag, raises the event and saves. A ChangedPlayer event reloads
 * the flags for the new slot.
 */
#include "outcomes/AchievementHandler.h"

#include "engine/Context.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Error.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "gamestate/AchievementSavePacket.h"
#include "gamestate/PlayerProfile.h"
#include "gamestate/SaveDataInitializer.h"
#include "gamestate/SaveFileKind.h"
#include "outcomes/Achievement.h"
#include "services/GamingServiceHandler.h"

namespace TarnwickGame {

void AchievementHandler::Reflect(Engine::TypeInfo<AchievementHandler>& type) {
    using T = AchievementHandler;
    type.Field("achievementSound", &T::achievementSound)
        .Field("gamingService", &T::gamingService)
        .Method("Init", &T::Init)
        .Method("LoadCurrentPlayerAchievements", &T::LoadCurrentPlayerAchievements)
        .Method("SaveCurrentPlayerAchievements", &T::SaveCurrentPlayerAchievements)
        .Method("ResetAllAchievements", &T::ResetAllAchievements)
        .Raises(EARNED_EVENT, Engine::RaiseMode::ListenerOptional)
        .Listens("ChangedPlayer", &T::OnChangedPlayer);
}

AchievementHandler* AchievementHandler::Instance(Engine::Context& context) {
    return context.Instance<AchievementHandler>();
}

void AchievementHandler::Awake() {
    // A reference to the context's own pointer, so assigning it below registers this object.
    AchievementHandler*& instance = Ctx().Instance<AchievementHandler>();
    if (instance && instance != this) {
        // A second start-up scene brought its own registry; the one kept across loads stays.
        Logger().Warning("achievement handler already exists, removing this one", &Object());
        Object().Destroy();
        return;
    }
    instance = this;
}

void AchievementHandler::OnDestroy() {
    AchievementHandler*& instance = Ctx().Instance<AchievementHandler>();
    // A duplicate removed by Awake must not clear the registry that stays.
    if (instance == this) {
        instance = nullptr;
    }
}

// Leaves the completed flags as they are; LoadCurrentPlayerAchievements resets them. Run it again
// when children are added or destroyed, because the list holds raw pointers.
void AchievementHandler::Init() {
    completedAchievements.clear();
    allAchievements.clear();
    for (const auto& child : Object().Children()) {
        if (auto* achievement = child->GetComponent<Achievement>()) {
            allAchievements.push_back(achievement);
        }
    }
}

void AchievementHandler::ResetAllAchievements() {
    for (Achievement* achievement : allAchievements) {
        achievement->SetNotCompleted();
    }
}

void AchievementHandler::UpdateCompletedAchievementsList() {
    completedAchievements.clear();
    for (Achievement* achievement : allAchievements) {
        if (achievement->IsCompleted()) {
            completedAchievements.push_back(achievement);
        }
    }
}

std::string AchievementHandler::GetAchievementFileName() const {
    PlayerProfile* profile = PlayerProfile::Instance(Ctx());
    // Keeps a file from being read or written under a name without a valid slot number.
    if (!profile || !PlayerProfile::IsValidId(profile->GetPlayerId())) {
        throw Engine::Error("no player slot chosen, so no achievement file");
    }
    std::string name = "p";
    name += std::to_string(profile->GetPlayerId());
    name += SaveDataInitializer::FILENAME_ACHIEVEMENTS;
    name += SaveDataInitializer::FILE_EXTENSION;
    return name;
}

std::string AchievementHandler::GetAchievementFilePath() const {
    const std::string name = GetAchievementFileName();
    Engine::DataFolder* folder = Ctx().Service<Engine::DataFolder>();
    return folder ? folder->PathOf(name).string() : name;
}

bool AchievementHandler::GetAchievementFileExists() const {
    Engine::DataFolder* folder = Ctx().Service<Engine::DataFolder>();
    // The folder is tested first, so without one this is false and the throw in
    // GetAchievementFileName is not reached.
    return folder && folder->Exists(GetAchievementFileName());
}

Achievement* AchievementHandler::GetAchievementByUniqueId(const std::string& uniqueId) {
    for (Achievement* achievement : allAchievements) {
        // GetUniqueId throws for a child without an id, so the search relies on the children
        // having theirs. With duplicate ids the first in child order wins.
        if (achievement->GetUniqueId() == uniqueId) {
            return achievement;
        }
    }
    return nullptr;
}

void AchievementHandler::LoadCurrentPlayerAchievements() {
    completedAchievements.clear();
    // The previous slot's flags must go before the early return below, or a new player would
    // inherit them.
    ResetAllAchievements();
    if (!GetAchievementFileExists()) {
        Logger().Info("achievement file does not exist, not loading anything", &Object());
        return;
    }
    std::vector<AchievementSavePacket> saved;
    try {
        // Needs no null test: GetAchievementFileExists was true, which takes a folder.
        Engine::DataFolder* folder = Ctx().Service<Engine::DataFolder>();
        const auto bytes = folder->Read(GetAchievementFileName(),
                                        SaveFileKind::MaxLength(SaveFileKind::Kind::Achievements));
        if (!bytes) {
            throw Engine::Error("it cannot be read");
        }
        saved = AchievementSavePacket::DecodeList(*bytes);
    } catch (const std::exception&) {
        Logger().Warning("problem loading file: " + GetAchievementFilePath(), &Object());
        // An unreadable file counts as an empty one, so the slot starts with nothing earned.
        saved.clear();
    }
    for (const AchievementSavePacket& entry : saved) {
        const std::string id = entry.uniqueId.value_or("");
        if (Achievement* achievement = GetAchievementByUniqueId(id)) {
            achievement->SetCompleted();
        } else {
            // An id that no child has is skipped, and the next file written, built from the
            // children alone, drops it.
            Logger().Warning("could not find achievement by unique id: " + id, &Object());
        }
    }
    UpdateCompletedAchievementsList();
}

void AchievementHandler::SaveCurrentPlayerAchievements() {
    // Flags may have changed since the list was last built, so it is rebuilt before the empty
    // test.
    UpdateCompletedAchievementsList();
    if (completedAchievements.empty()) {
        Logger().Info("no completed achievements, saving nothing", &Object());
        return;
    }
    std::vector<AchievementSavePacket> list;
    list.reserve(completedAchievements.size());
    for (Achievement* achievement : completedAchievements) {
        // Gathered ahead of the try: a missing id throws out of this method with the file
        // untouched.
        list.push_back(AchievementSavePacket{achievement->GetUniqueId()});
    }
    try {
        Engine::DataFolder* folder = Ctx().Service<Engine::DataFolder>();
        if (!folder) {
            throw Engine::Error("no data folder");
        }
        folder->Write(GetAchievementFileName(), AchievementSavePacket::EncodeList(list));
    } catch (const std::exception&) {
        Logger().Warning("problem saving file: " + GetAchievementFilePath(), &Object());
    }
}

void AchievementHandler::CompleteAchievement(Achievement* achievement) {
    if (!achievement) {
        return;
    }
    // Two unlocks close together share one playing sound instead of restarting it.
    if (achievementSound && !achievementSound->IsPlaying()) {
        achievementSound->Play();
    }
    NotifyGamingService(achievement);
    // Has to precede the save, which picks its entries by this flag. Repeats are not filtered
    // here; Achievement::OnAchievementUnlocked does that.
    achievement->SetCompleted();
    Bus().Raise(EARNED_EVENT, achievement->achievementTitle, Engine::RaiseMode::ListenerOptional);
    // Written at once: a game left for good (the window closed, 退出游戏) never passes the main
    // menu, where the file would otherwise be written.
    SaveCurrentPlayerAchievements();
}

void AchievementHandler::NotifyGamingService(Achievement* achievement) {
    // The assigned field wins, the shared instance is the fallback, and having neither skips the
    // report.
    GamingServiceHandler* service =
        gamingService ? gamingService : GamingServiceHandler::Instance(Ctx());
    if (service && service->GetIsConnected() && service->isAndroid) {
        service->ReportProgress(achievement->achievementIdInGooglePlay, 100);
    }
}

std::string AchievementHandler::GetSurvivalRating() {
    // Recounted from the flags, so three set give "3" even if SetCompleted was called directly.
    UpdateCompletedAchievementsList();
    return completedAchievements.empty() ? NO_RATING : std::to_string(completedAchievements.size());
}

std::string AchievementHandler::GetMaxSurvivalRating() const {
    // Counts what Init gathered, so it reads "0" until Init has run.
    return std::to_string(allAchievements.size());
}

}  // namespace TarnwickGame
