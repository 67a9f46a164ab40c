#include "gamestate/ContinueInfo.h"

#include "core/GameDifficulty.h"
#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/PlayerProfile.h"
#include "gamestate/SaveDataInitializer.h"
#include "gamestate/SaveFileKind.h"
#include "world/ScenarioHandler.h"

namespace TarnwickGame {

bool ContinueInfo::Load() {
    GameStateHandler& h = handler_;
    h.Logger().Info("--- loading continue information ---", &h.Object());
    h.canContinue = false;
    Engine::DataFolder* folder = h.Folder();
    if (!folder || !PlayerProfile::Instance(h.Ctx())) {
        return false;
    }
    const std::string name = h.GetSaveFileName(SaveDataInitializer::FILENAME_GAME_STATE);
    const auto length = folder->Length(name);
    if (!length) {
        h.Logger().Info("game state save file does not exist:" + folder->PathOf(name).string(),
                        &h.Object());
        return false;
    }
    if (*length == 0) {
        return false;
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
        return false;
    }
    const std::string scenarioName =
        h.scenarioHandler ? h.scenarioHandler->GetScenarioNameByScenarioId(packet.scenarioId)
                          : "---";
    const std::optional<std::string> line = LineOf(packet, scenarioName);
    if (!line) {
        return false;
    }
    h.canContinue = packet.playState != GameStateHandler::GAMESTATE_GAMEOVER;
    h.continueinfo = *line;
    return true;
}

std::optional<std::string> ContinueInfo::LineOf(const GameStatePacket& packet,
                                                const std::string& scenarioName) {
    if (!GameDifficulty::ValidateDifficultyLevel(packet.difficulty)) {
        return std::nullopt;
    }
    std::string line = scenarioName + " / " + "天 " + std::to_string(packet.daysSurvived) + " / " +
                       std::to_string(packet.milesTraveled) + " 英里 / " +
                       GameStateHandler::GetDifficultyText(packet.difficulty);
    if (packet.playState == GameStateHandler::GAMESTATE_GAMEOVER) {
        line += " / 游戏结束";
    }
    return line;
}

}  // namespace TarnwickGame
