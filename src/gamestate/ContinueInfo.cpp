/*
 * Judges a slot's save from its files without loading the game, and gives the main menu its
 * continue line. Load resets the controller's flags, asks Inspect about the current slot and
 * copies the result into the controller. Inspect checks in order the file's length, its decoding,
 * the scenario and difficulty, the agreement of the slot's files, and the counters; the first
 * check that fails ends it. The line is filled in only after the checks have passed.
 */
#include "gamestate/ContinueInfo.h"

#include "core/GameDifficulty.h"
#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/PlayerProfile.h"
#include "gamestate/RemainingSavePacket.h"
#include "gamestate/SaveDataInitializer.h"
#include "gamestate/SaveFileKind.h"
#include "gamestate/SaveSet.h"
#include "world/ScenarioHandler.h"

namespace TarnwickGame {

bool ContinueInfo::Load() {
    GameStateHandler& h = handler_;
    h.Logger().Info("--- loading continue information ---", &h.Object());
    // Both flags are cleared before anything can return, so a missing profile or a slot without a
    // save does not keep the answer of an earlier load.
    h.canContinue = false;
    h.continueSaveDamaged = false;
    PlayerProfile* profile = PlayerProfile::Instance(h.Ctx());
    if (!profile) {
        return false;
    }
    const SlotSave save = Inspect(profile->GetPlayerId());
    h.continueSaveDamaged = save.kind == SlotSave::Kind::Damaged;
    // An ended game passes here too: it returns true with its line but leaves canContinue false.
    if (save.kind != SlotSave::Kind::Playing && save.kind != SlotSave::Kind::Ended) {
        return false;
    }
    h.canContinue = save.kind == SlotSave::Kind::Playing;
    h.continueinfo = save.line;
    return true;
}

SlotSave ContinueInfo::Inspect(int playerId) {
    GameStateHandler& h = handler_;
    SlotSave save;
    Engine::DataFolder* folder = h.Folder();
    if (!folder) {
        return save;
    }
    const std::string name =
        PlayerProfile::SaveFileName(playerId, SaveDataInitializer::FILENAME_GAME_STATE);
    const auto length = folder->Length(name);
    if (!length) {
        h.Logger().Info("game state save file does not exist:" + folder->PathOf(name).string(),
                        &h.Object());
        return save;
    }
    // Saves are written whole or not at all, so an empty file is a damaged one.
    save.kind = SlotSave::Kind::Damaged;
    // The result has been preset to Damaged, so from here each early return reports damage; a file
    // that does not exist has returned None above.
    if (*length == 0) {
        h.Logger().Warning("saved game is empty: " + name, &h.Object());
        return save;
    }
    h.Logger().Info("...found packet!", &h.Object());
    h.Logger().Info("...deserializing: " + folder->PathOf(name).string(), &h.Object());
    GameStatePacket packet;
    try {
        const auto bytes =
            folder->Read(name, SaveFileKind::MaxLength(SaveFileKind::Kind::GameState));
        if (!bytes) {
            throw Engine::Error("cannot read " + name);
        }
        packet = GameStatePacket::Decode(*bytes);
    } catch (const std::exception& error) {
        h.Logger().Warning(std::string("saved game cannot be read: ") + error.what(), &h.Object());
        return save;
    }
    const std::string scenarioName =
        h.scenarioHandler ? h.scenarioHandler->GetScenarioNameByScenarioId(packet.scenarioId)
                          : "---";
    const std::optional<std::string> line = LineOf(packet, scenarioName);
    // A packet that decodes can still hold an unknown difficulty, for which LineOf gives nothing,
    // or an invalid scenario id; either counts as damage.
    if (!line || !ScenarioHandler::IsValidScenarioId(packet.scenarioId)) {
        h.Logger().Warning("saved game of player " + std::to_string(playerId) +
                               " names no valid scenario or difficulty",
                           &h.Object());
        return save;
    }
    // Files that each read, but not of one save: continuing would rebuild a game that never was.
    const SaveSet::Report set = SaveSet::Check(*folder, playerId);
    if (SaveSet::IsFault(set.state)) {
        h.Logger().Warning(std::string("saved game of player ") + std::to_string(playerId) +
                               " is " + SaveSet::StateName(set.state),
                           &h.Object());
        return save;
    }
    const bool ended = packet.playState == GameStateHandler::GAMESTATE_GAMEOVER;
    // An ended game skips the counter file, since it will not be continued and its line needs none
    // of the counters.
    if (!ended && !CountersCanBeRead(playerId)) {
        return save;
    }
    save.kind = ended ? SlotSave::Kind::Ended : SlotSave::Kind::Playing;
    save.line = *line;
    return save;
}

bool ContinueInfo::CountersCanBeRead(int playerId) {
    GameStateHandler& h = handler_;
    const std::string name =
        PlayerProfile::SaveFileName(playerId, SaveDataInitializer::FILENAME_GAME_MULTIPLEREMAINING);
    try {
        const auto bytes = h.Folder()->Read(name);
        if (!bytes || bytes->empty()) {
            throw Engine::Error(name + " is missing or empty");
        }
        // The decoded list is thrown away: decoding is the test, and an exception from it or from
        // the read means false.
        RemainingSavePacket::DecodeList(*bytes);
    } catch (const std::exception& error) {
        h.Logger().Warning(std::string("saved counters cannot be read: ") + error.what(),
                           &h.Object());
        return false;
    }
    return true;
}

std::optional<std::string> ContinueInfo::LineOf(const GameStatePacket& packet,
                                                const std::string& scenarioName) {
    if (!GameDifficulty::ValidateDifficultyLevel(packet.difficulty)) {
        return std::nullopt;
    }
    // Twelve days and 40 miles give the scenario name, "天 12", "40 英里" and the difficulty text,
    // joined by " / "; an ended game gets one more part.
    std::string line = scenarioName + " / " + "天 " + std::to_string(packet.daysSurvived) + " / " +
                       std::to_string(packet.milesTraveled) + " 英里 / " +
                       GameStateHandler::GetDifficultyText(packet.difficulty);
    if (packet.playState == GameStateHandler::GAMESTATE_GAMEOVER) {
        line += " / 游戏结束";
    }
    return line;
}

}  // namespace TarnwickGame
