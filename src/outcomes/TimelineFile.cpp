/*
 * Moves the recorder's timeline between memory and a file of the current player slot. When
 * scenario setup completes, a continued game's file is decoded, checked against the game's hour
 * and handed over through Continue; otherwise the recorder gets an empty timeline. Write goes the
 * other way, at the start of a save and on game over, pause, quit and disabling. The recorder
 * listens to the same two events: its setup handler has to run after this one, since Continue
 * replaces the whole timeline, and its game over handler before, so that the write includes the
 * ending.
 */
#include "outcomes/TimelineFile.h"

#include "engine/Context.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/PlayerProfile.h"
#include "outcomes/TimelineRecorder.h"

namespace TarnwickGame {

void TimelineFile::Reflect(Engine::TypeInfo<TimelineFile>& type) {
    type.Field("gameState", &TimelineFile::gameState)
        .Required()
        .Field("recorder", &TimelineFile::recorder)
        .Required();
    type.Listens("CompletedScenarioSetup", &TimelineFile::OnCompletedScenarioSetup);
    type.Listens("GameOver", &TimelineFile::OnGameOver);
}

std::string TimelineFile::FileNameOf(int slot) {
    return "p" + std::to_string(slot) + "_timeline.dat";
}

std::optional<Timeline> TimelineFile::Read(const Engine::DataFolder& folder,
                                           const std::string& name, Engine::Log& log) {
    std::optional<std::string> bytes;
    try {
        bytes = folder.Read(name, Timeline::MAX_FILE_LENGTH);
    } catch (const std::exception& error) {
        log.Warning("the timeline is left empty: " + std::string(error.what()));
        return std::nullopt;
    }
    if (!bytes) {
        return std::nullopt;
    }
    std::string why;
    std::optional<Timeline> timeline = Timeline::Decode(*bytes, &why);
    if (!timeline) {
        log.Warning("the timeline " + name + " is damaged and left empty: " + why);
    }
    return timeline;
}

// Without a valid player id there is no file name, and the callers then neither read nor write.
std::optional<std::string> TimelineFile::CurrentFileName() const {
    const PlayerProfile* profile = PlayerProfile::Instance(Ctx());
    if (!profile || !PlayerProfile::IsValidId(profile->GetPlayerId())) {
        return std::nullopt;
    }
    return FileNameOf(profile->GetPlayerId());
}

// Game over counts too, because the write raised by that event would otherwise be refused once the
// game has left its playing state.
bool TimelineFile::GameIsUnderWay() const {
    return gameState && (gameState->GetIsGameStatePlaying() || gameState->GetIsGameOver());
}

void TimelineFile::OnCompletedScenarioSetup() {
    if (!recorder) {
        return;
    }
    const Engine::Prefs* prefs = Ctx().Service<Engine::Prefs>();
    // A missing key counts as a new game, as does any value but 0, so an old file of the slot is
    // not read into a fresh start.
    const bool continued = prefs && prefs->HasKey(GameStateHandler::PREFS_IS_NEW_GAME_SELECTED) &&
                           prefs->GetInt(GameStateHandler::PREFS_IS_NEW_GAME_SELECTED) == 0;
    const Engine::DataFolder* folder = Ctx().Service<Engine::DataFolder>();
    const std::optional<std::string> name = CurrentFileName();
    if (!continued || !folder || !name) {
        recorder->Continue({});
        return;
    }
    std::optional<Timeline> saved = Read(*folder, *name, Logger());
    if (!saved) {
        recorder->Continue({});
        return;
    }
    // A timeline left by another game of the slot (one that was replaced before its first save,
    // or an older build's) must not run into this one.
    const int now = recorder->CurrentHour();
    // One hour of lead is allowed: at hour 50 a timeline ending at 51 is kept and one ending at 52
    // is dropped.
    if (saved->LastHour() > now + 1) {
        Logger().Warning("the timeline " + *name + " ends after this game's hour " +
                             std::to_string(now) + " and belongs to another game: left empty",
                         &Object());
        saved.reset();
    }
    recorder->Continue(saved ? std::move(*saved) : Timeline{});
}

void TimelineFile::Write() {
    if (!recorder || !GameIsUnderWay()) {
        return;
    }
    const Engine::DataFolder* folder = Ctx().Service<Engine::DataFolder>();
    const std::optional<std::string> name = CurrentFileName();
    if (!folder || !name) {
        return;
    }
    try {
        folder->Write(*name, recorder->GetTimeline().Encode());
    } catch (const std::exception& error) {
        // The game's own files are what matter; the next save tries this one again.
        Logger().Warning(std::string("the timeline was not saved: ") + error.what(), &Object());
    }
}

void TimelineFile::Update() {
    // Every save of the game begins by raising the controller's flag, whatever asked for it
    // (the quit screen, the timer, the end of the game): the timeline is written as it begins.
    const bool saving = gameState && gameState->isSavingGame;
    // Acts on the change from false to true, so a flag that stays up for many frames gives one
    // write.
    if (saving && !sawSaving_) {
        Write();
    }
    sawSaving_ = saving;
}

void TimelineFile::OnDisable() {
    Write();
}

void TimelineFile::OnApplicationPause(bool paused) {
    if (paused) {
        Write();
    }
}

void TimelineFile::OnApplicationQuit() {
    Write();
}

}  // namespace TarnwickGame
