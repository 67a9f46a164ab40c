/*
 * Rebuilds a game from the current slot's three files. LoadGameFromFile first checks that the
 * files belong to one save, then loads the game state, the counters and the next locations in that
 * order. A failure in the check, the game state or the counters ends the load; a failure of the
 * next locations is made good by asking for new paths. The readers write straight into the
 * controller and the objects it points to, and steps that succeeded before a failure stay applied.
 */
#include "gamestate/GameLoader.h"

#include <algorithm>

#include "core/GameDifficulty.h"
#include "core/MultipleRemaining.h"
#include "core/SaveDataArray.h"
#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "gamestate/GameStateHandler.h"
#include "gamestate/NextLocationSavePacket.h"
#include "gamestate/PlayerProfile.h"
#include "gamestate/PlayerSelectedStartingGear.h"
#include "gamestate/SaveDataInitializer.h"
#include "gamestate/SaveFileKind.h"
#include "gamestate/SaveSet.h"
#include "world/NextLocationGenerator.h"
#include "world/NextLocationPath.h"
#include "world/ScenarioHandler.h"
#include "world/ScenarioLocation.h"

namespace TarnwickGame {

bool GameLoader::LoadGameFromFile() {
    handler_.ShowDebug("- LOAD FROM FILE BEGINS -");
    // This check comes before the readers because each of them looks at one file alone and could
    // not tell that it comes from another save.
    if (!SlotIsOfOneMoment()) {
        return false;
    }
    if (!LoadGameStateDataFromFile()) {
        return false;
    }
    if (!LoadMultipleRemainingDataFromFile()) {
        return false;
    }
    // The next locations may fail without failing the load: paths can be made anew, unlike the
    // progress held in the other two files.
    if (LoadNextLocationsDataFromFile()) {
        handler_.ShowDebug("loaded next locations from file OK");
    } else {
        handler_.Logger().Warning("failed to load locations, but that's quite ok anyway",
                                  &handler_.Object());
        handler_.ShowDebugError("FAILED to load next locations from file");
        if (handler_.nextLocationGenerator) {
            handler_.nextLocationGenerator->GenerateNewPathsIfNeeded();
        } else {
            handler_.LogMissing("nextLocationGenerator");
        }
    }
    handler_.ShowDebug("- LOAD FROM FILE COMPLETED -");
    return true;
}

// Tests whether the slot's files can be read and decoded, without applying them; a missing
// next-location file is accepted, since the load can do without it.
bool GameLoader::AllGameFilesRead(const Engine::DataFolder& folder, int slot) {
    const auto names = SaveSet::GameFileNames(slot);
    // Names and kinds are matched by index, so this array must keep the order in which
    // SaveSet::GameFileNames lists the files.
    const SaveFileKind::Kind kinds[] = {SaveFileKind::Kind::GameState,
                                        SaveFileKind::Kind::MultipleRemaining,
                                        SaveFileKind::Kind::NextLocation};
    for (std::size_t i = 0; i < names.size(); ++i) {
        try {
            const auto bytes = folder.Read(names[i], SaveFileKind::MaxLength(kinds[i]));
            if (!bytes && kinds[i] != SaveFileKind::Kind::NextLocation) {
                return false;
            }
            if (bytes) {
                SaveFileKind::CheckDecodes(kinds[i], *bytes);
            }
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

// True means that the load may go on, not that the slot is whole: it is also the answer when the
// folder or profile is missing or a file cannot be read.
bool GameLoader::SlotIsOfOneMoment() {
    GameStateHandler& h = handler_;
    Engine::DataFolder* folder = h.Folder();
    PlayerProfile* profile = PlayerProfile::Instance(h.Ctx());
    if (!folder || !profile) {
        return true;  // the readers below say what is missing
    }
    const int slot = profile->GetPlayerId();
    SaveSet::Report report = SaveSet::Check(*folder, slot);
    if (report.state == SaveSet::State::Unfinished) {
        // Opened without the start-up that finishes saves (straight into the scene).
        for (const std::string& line : SaveSet::Recover(*folder, slot)) {
            h.Logger().Info(line, &h.Object());
        }
        // Recovery may have changed the files, so the verdict is taken again before it is judged.
        report = SaveSet::Check(*folder, slot);
    }
    // Refuses only a faulty set whose files can all be read; for example, a faulty set with an
    // undecodable counter file passes here and is turned down by the counter reader with its own
    // message.
    if (!SaveSet::IsFault(report.state) || !AllGameFilesRead(*folder, slot)) {
        // A file that cannot be read at all is told precisely by its reader below.
        return true;
    }
    // A game rebuilt from files of two moments would be one that never was.
    const std::string fault = report.faults.empty() ? "" : ": " + report.faults.front();
    h.Logger().Warning(std::string("the saved game is ") + SaveSet::StateName(report.state) + fault,
                       &h.Object());
    h.SetErrorMessage(std::string("the saved game is ") + SaveSet::StateName(report.state) +
                      ", restore a backup from the main menu");
    return false;
}

bool GameLoader::LoadGameStateDataFromFile() {
    GameStateHandler& h = handler_;
    Engine::DataFolder* folder = h.Folder();
    const std::string name = h.GetSaveFileName(SaveDataInitializer::FILENAME_GAME_STATE);
    // No folder and no file both give an empty length and so the same message.
    const auto length = folder ? folder->Length(name) : std::nullopt;
    if (!length) {
        h.SetErrorMessage("gamestate file does not exist");
        return false;
    }
    if (*length == 0) {
        h.SetErrorMessage("gamestate file is empty or corrupted");
        return false;
    }
    try {
        const auto bytes =
            folder->Read(name, SaveFileKind::MaxLength(SaveFileKind::Kind::GameState));
        if (!bytes) {
            throw Engine::Error("cannot read " + name);
        }
        const GameStatePacket packet = GameStatePacket::Decode(*bytes);
        // The packet is validated before the first setter runs, so a bad scenario or location
        // leaves the scenario, difficulty and gear as they were.
        if (!ValidateGameStatePacket(packet)) {
            h.Logger().Warning("not valid game state package", &h.Object());
            throw Engine::Error("not valid game state package");
        }
        if (!h.scenarioHandler || !h.gameDifficulty) {
            throw Engine::Error(h.Name() + " needs scenarioHandler and gameDifficulty to load");
        }
        h.scenarioHandler->LoadScenario(packet.scenarioId);
        h.gameDifficulty->SetCurrentDifficulty(packet.difficulty);
        // A gear name absent from the packet is set as an empty name, so the choice of an earlier
        // game does not remain.
        if (h.primaryStartingGear) {
            h.primaryStartingGear->SetStartingGearName(packet.primaryStartingGearName.value_or(""));
        }
        if (h.secondaryStartingGear) {
            h.secondaryStartingGear->SetStartingGearName(
                packet.secondaryStartingGearName.value_or(""));
        }
        // The location is set by name after LoadScenario, since the name was validated for the
        // scenario that call has just loaded.
        h.scenarioHandler->SetCurrentLocationBySceneObjectName(
            packet.scenarioCurrentLocationName.value_or(""));
        // The two states are set last, so an exception in the steps above leaves them unchanged.
        h.playState = packet.playState;
        h.gameoverState = packet.gameoverState;
    } catch (const std::exception& error) {
        h.Logger().Warning(std::string("load game state from data file failed: ") + error.what(),
                           &h.Object());
        h.ShowDebugError("FAILED to load gamestate data from file");
        return false;
    }
    h.ShowDebug("loaded gamestate data from file OK");
    return true;
}

bool GameLoader::ValidateGameStatePacket(const GameStatePacket& packet) {
    GameStateHandler& h = handler_;
    if (!ScenarioHandler::IsValidScenarioId(packet.scenarioId)) {
        const std::string message = "not valid scenario id: " + std::to_string(packet.scenarioId);
        h.Logger().Warning(message, &h.Object());
        h.ShowDebugError(message);
        return false;
    }
    // The location is checked against the packet's own scenario id, not the current scenario,
    // which has not been switched yet; without a scenario handler the packet is refused.
    const std::string location = packet.scenarioCurrentLocationName.value_or("");
    if (!h.scenarioHandler ||
        !h.scenarioHandler->IsValidScenarioLocation(packet.scenarioId, location)) {
        h.Logger().Warning("not valid scenario location: " + std::to_string(packet.scenarioId),
                           &h.Object());
        h.ShowDebugError("not valid scenario location: " + location);
        return false;
    }
    return true;
}

bool GameLoader::LoadMultipleRemainingDataFromFile() {
    GameStateHandler& h = handler_;
    Engine::DataFolder* folder = h.Folder();
    const std::string name =
        h.GetSaveFileName(SaveDataInitializer::FILENAME_GAME_MULTIPLEREMAINING);
    const auto length = folder ? folder->Length(name) : std::nullopt;
    if (!length) {
        h.Logger().Error("multipleremaining data file does not exist, that's bad", &h.Object());
        return false;
    }
    if (*length == 0) {
        h.SetErrorMessage("multipleremaining file is empty or corrupted");
        return false;
    }
    try {
        const auto bytes =
            folder->Read(name, SaveFileKind::MaxLength(SaveFileKind::Kind::MultipleRemaining));
        if (!bytes) {
            throw Engine::Error("cannot read " + name);
        }
        // Read whole before any counter changes, so a damaged file changes nothing.
        const std::vector<RemainingSavePacket> packets = RemainingSavePacket::DecodeList(*bytes);
        h.ShowDebug("...deserialized packet OK");
        if (!h.saveDataHandler) {
            throw Engine::Error(h.Name() + " has no saveDataHandler to load into");
        }
        // The loop runs over the saved packets and not over the counters, so a counter without a
        // packet keeps the count it has.
        for (const RemainingSavePacket& packet : packets) {
            SetMultipleRemainingValueFromPacket(packet);
        }
        h.ShowDebug("...remaining packets OK");
    } catch (const std::exception& error) {
        h.Logger().Warning(std::string("load multipleremeaining data file failed: ") + error.what(),
                           &h.Object());
        h.ShowDebugError("FAILED to load multipleremaining data from file");
        h.SetErrorMessage("FAILED to load multipleremaining data from file");
        return false;
    }
    h.ShowDebug("loaded multipleremaining data from file OK");
    return true;
}

void GameLoader::SetMultipleRemainingValueFromPacket(const RemainingSavePacket& packet) {
    const std::string id = packet.uniqueId.value_or("");
    // The first counter with the id takes the value and the search stops, passing over null
    // entries; a saved count of -3 becomes 0, while 7 stays 7.
    for (MultipleRemaining* counter : handler_.saveDataHandler->saveDataArray) {
        if (counter && counter->GetUniqueId() == id) {
            // No counter goes below empty; a negative count can only come from a damaged file.
            counter->SetRemainingCountTo(std::max(0, packet.remainingCount));
            return;
        }
    }
    // An unknown id is not an error: the packet is dropped and the load goes on with the next.
    handler_.ShowDebugWarning("no counter in the saved set has the saved id: " + id);
}

// False makes LoadGameFromFile ask for new paths, so failures here set no error message on the
// controller.
bool GameLoader::LoadNextLocationsDataFromFile() {
    GameStateHandler& h = handler_;
    Engine::DataFolder* folder = h.Folder();
    const std::string name = h.GetSaveFileName(SaveDataInitializer::FILENAME_GAME_NEXTLOCATION);
    NextLocationSavePacket packet;
    try {
        const auto bytes =
            folder ? folder->Read(name, SaveFileKind::MaxLength(SaveFileKind::Kind::NextLocation))
                   : std::nullopt;
        if (!bytes) {
            return false;
        }
        packet = NextLocationSavePacket::Decode(*bytes);
    } catch (const std::exception& error) {
        h.Logger().Warning(std::string("next locations file cannot be read: ") + error.what(),
                           &h.Object());
        return false;
    }
    if (!h.scenarioHandler || !h.nextLocationPathA || !h.nextLocationPathB) {
        h.Logger().Error(h.Name() + " needs scenarioHandler and both paths to load next locations",
                         &h.Object());
        return false;
    }
    ScenarioLocation* a =
        h.scenarioHandler->GetLocationBySceneObjectName(packet.arriveToLocationNameA.value_or(""));
    if (!a) {
        h.Logger().Error("PROBLEM LOADING PATH A from a file", &h.Object());
        return false;
    }
    h.nextLocationPathA->InitPath(a);
    ScenarioLocation* b =
        h.scenarioHandler->GetLocationBySceneObjectName(packet.arriveToLocationNameB.value_or(""));
    // Both locations must be found for a true result, and each is checked for null before its
    // InitPath.
    if (!b) {
        h.Logger().Error("PROBLEM LOADING PATH B from a file", &h.Object());
        return false;
    }
    h.nextLocationPathB->InitPath(b);
    return true;
}

}  // namespace TarnwickGame
