/*
 * Judges a slot's backups, builds the offer for the first one without faults, and puts a chosen
 * one back. NewestLoadable runs BackupFaults over the backups in the order SaveBackups lists them;
 * the resulting RestoreOffer feeds Label and later Restore. Restore moves the slot's game files
 * and manifest aside and then writes the backup's files through a SaveSet, so an interrupted
 * restore can be finished in the same way as an interrupted save. Profile, scores and achievements
 * are handled apart, since they may be kept.
 */
#include "gamestate/SaveRestore.h"

#include <fmt/format.h>

#include <ctime>
#include <system_error>

#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "gamestate/GameStatePacket.h"
#include "gamestate/SaveBackups.h"
#include "gamestate/SaveFileKind.h"
#include "gamestate/SaveSet.h"
#include "world/ScenarioHandler.h"

namespace fs = std::filesystem;

namespace TarnwickGame {

namespace {

using Kind = SaveFileKind::Kind;

struct SlotFile {
    std::string name;
    Kind kind;
};

// Pairs names with kinds by position, so the order here must follow SaveSet::GameFileNames: state,
// remaining counters, next location. A changed order there would have files decoded as the wrong
// kind.
std::vector<SlotFile> GameFiles(int slot) {
    const auto names = SaveSet::GameFileNames(slot);
    return {{names[0], Kind::GameState},
            {names[1], Kind::MultipleRemaining},
            {names[2], Kind::NextLocation}};
}

std::vector<SlotFile> OtherFiles(int slot) {
    const auto names = SaveBackups::OtherFileNames(slot);
    return {{names[0], Kind::Profile}, {names[1], Kind::Score}, {names[2], Kind::Achievements}};
}

// The fault of a file as a file of its kind, or empty when it reads.
std::string FaultOf(const Engine::DataFolder& folder, const SlotFile& file) {
    try {
        // The kind's length limit bounds the read, and any exception from reading or decoding
        // becomes the fault text, so one bad file does not stop the check of the others.
        const auto bytes = folder.Read(file.name, SaveFileKind::MaxLength(file.kind));
        if (!bytes) {
            return file.name + " is missing";
        }
        SaveFileKind::CheckDecodes(file.kind, *bytes);
        return {};
    } catch (const std::exception& error) {
        return file.name + ": " + error.what();
    }
}

// Two restores of one slot within the same second would get the same name, so a counter starting
// at 2 is added until the name is free: for slot 2 the endings run -p2, -p2-2, -p2-3.
fs::path FreshFolderFor(const Engine::DataFolder& folder, int slot) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    const fs::path base = folder.Root() / SaveRestore::DAMAGED_FOLDER;
    fs::path chosen = base / fmt::format("{}-p{}", stamp, slot);
    for (int n = 2; fs::exists(chosen); ++n) {
        chosen = base / fmt::format("{}-p{}-{}", stamp, slot, n);
    }
    std::error_code ec;
    fs::create_directories(chosen, ec);
    if (ec) {
        throw Engine::Error(fmt::format("cannot move the damaged files aside: {}", ec.message()));
    }
    return chosen;
}

void MoveAside(const Engine::DataFolder& folder, const std::string& name, const fs::path& aside) {
    if (!folder.Exists(name)) {
        return;
    }
    std::error_code ec;
    fs::rename(folder.PathOf(name), aside / name, ec);
    if (ec) {
        throw Engine::Error(fmt::format("cannot move {} aside: {}", name, ec.message()));
    }
}

}  // namespace

// Each game file yields at most one fault, the first that applies: it does not decode, it differs
// from the manifest's checksum, or its scenario is unknown. An unreadable manifest ends the check
// at once, as there is nothing to compare with. A backup with no manifest is still judged, by
// decoding alone.
std::vector<std::string> SaveRestore::BackupFaults(const fs::path& backup, int slot) {
    std::vector<std::string> faults;
    const Engine::DataFolder files(backup);
    std::optional<SaveSet::Manifest> manifest;
    try {
        manifest = SaveSet::ReadManifest(files, slot);
    } catch (const std::exception& error) {
        faults.push_back(std::string("its manifest cannot be read: ") + error.what());
        return faults;
    }
    for (const SlotFile& file : GameFiles(slot)) {
        const SaveSet::Entry* entry = manifest ? manifest->Find(file.name) : nullptr;
        // The save recorded that it has no such file, so its absence is correct.
        if (entry && entry->absent) {
            continue;
        }
        if (file.kind == Kind::NextLocation && !entry && !files.Exists(file.name)) {
            continue;  // new paths are made for a game without them
        }
        std::string fault = FaultOf(files, file);
        // A file can decode well and still come from another save; the checksum tells the two
        // apart.
        if (fault.empty() && entry) {
            const auto bytes = files.Read(file.name, entry->length);
            if (!bytes || SaveSet::Checksum(*bytes) != entry->checksum) {
                fault = file.name + " is not the file of its save";
            }
        }
        if (fault.empty() && file.kind == Kind::GameState) {
            const GameStatePacket packet = GameStatePacket::Decode(*files.Read(file.name));
            if (!ScenarioHandler::IsValidScenarioId(packet.scenarioId)) {
                fault = file.name + " names no scenario of the game";
            }
        }
        if (!fault.empty()) {
            faults.push_back(std::move(fault));
        }
    }
    return faults;
}

std::optional<RestoreOffer> SaveRestore::NewestLoadable(const Engine::DataFolder& folder,
                                                        int slot) {
    for (const SaveBackups::Backup& backup : SaveBackups::List(folder, slot)) {
        if (!BackupFaults(backup.folder, slot).empty()) {
            continue;
        }
        const Engine::DataFolder files(backup.folder);
        RestoreOffer offer;
        offer.backup = backup.folder;
        offer.moment = backup.moment;
        offer.daysSurvived =
            GameStatePacket::Decode(*files.Read(SaveSet::GameFileNames(slot)[0])).daysSurvived;
        // Only the time of the save comes from the manifest, so a backup without one is still
        // offered, with savedAt left at 0.
        try {
            if (auto manifest = SaveSet::ReadManifest(files, slot)) {
                offer.savedAt = manifest->savedAt;
            }
        } catch (const Engine::Error&) {
        }
        return offer;
    }
    return std::nullopt;
}

std::string SaveRestore::Label(const RestoreOffer& offer) {
    const std::time_t when = static_cast<std::time_t>(offer.savedAt);
    std::tm local{};
    localtime_r(&when, &local);
    // tm_mon counts from 0, so December is 11 and needs the 1 added; tm_mday already counts from
    // 1.
    return fmt::format("恢复第 {} 天的存档（{}月{}日 {:02}:{:02} 保存）", offer.daysSurvived,
                       local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

fs::path SaveRestore::Restore(const Engine::DataFolder& folder, int slot,
                              const RestoreOffer& offer) {
    const Engine::DataFolder backup(offer.backup);
    // Read before anything is moved: a manifest that cannot be read throws here, with the slot
    // still untouched.
    std::optional<SaveSet::Manifest> manifest = SaveSet::ReadManifest(backup, slot);
    const fs::path aside = FreshFolderFor(folder, slot);
    for (const SlotFile& file : GameFiles(slot)) {
        MoveAside(folder, file.name, aside);
    }
    // With the old manifest gone, Commit finds none to read and takes the new moment from
    // SaveBackups::NewestMoment alone, plus one.
    MoveAside(folder, SaveSet::ManifestName(slot), aside);
    SaveSet set(folder, slot);
    for (const SlotFile& file : GameFiles(slot)) {
        const auto bytes = backup.Read(file.name, SaveFileKind::MaxLength(file.kind));
        if (bytes) {
            set.Stage(file.name, *bytes);
        } else {
            // Recorded as absent rather than left out, so that the new manifest states that the
            // save has no such file.
            set.StageAbsent(file.name);
        }
    }
    // The restored save keeps the time at which it was first saved, not the time of the restore.
    set.Commit(manifest ? manifest->savedAt : offer.savedAt);
    // A profile, table or achievements that read are newer than the backup's and stay.
    for (const SlotFile& file : OtherFiles(slot)) {
        // A missing file counts as a fault too, so the backup's copy fills the gap; MoveAside then
        // has nothing to move.
        if (!backup.Exists(file.name) || FaultOf(folder, file).empty()) {
            continue;
        }
        MoveAside(folder, file.name, aside);
        folder.Write(file.name, *backup.Read(file.name, SaveFileKind::MaxLength(file.kind)));
    }
    return aside;
}

}  // namespace TarnwickGame
