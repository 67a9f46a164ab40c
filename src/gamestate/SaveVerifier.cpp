/*
 * Builds a report of text lines and one faulty flag for slots 1 to 3. Verify passes a single
 * Result through VerifySlot and VerifyBackups for each slot; both append lines and can raise the
 * flag but not lower it, so an early fault survives to the closing line. A slot's game files are
 * judged twice: as a set by SaveSet::Check, and one by one by decoding them.
 */
#include "gamestate/SaveVerifier.h"

#include <fmt/format.h>

#include "engine/DataFolder.h"
#include "gamestate/SaveBackups.h"
#include "gamestate/SaveFileKind.h"
#include "gamestate/SaveRestore.h"
#include "gamestate/SaveSet.h"

namespace TarnwickGame {

namespace {

using Kind = SaveFileKind::Kind;

// The fault of a file that is there, or empty when it reads as its kind or is not there.
std::string FaultOf(const Engine::DataFolder& folder, const std::string& name, Kind kind) {
    // An absent file is no fault here; whether the set needs it is for SaveSet::Check to say.
    if (!folder.Exists(name)) {
        return {};
    }
    try {
        const auto bytes = folder.Read(name, SaveFileKind::MaxLength(kind));
        if (!bytes) {
            return "cannot be read";
        }
        // CheckDecodes reports bad content by throwing, and the catch turns the message into the
        // fault text, so one bad file does not stop the rest of the check.
        SaveFileKind::CheckDecodes(kind, *bytes);
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

SaveVerifier::Result SaveVerifier::Verify(const Engine::DataFolder& folder) {
    Result result;
    for (int slot = 1; slot <= 3; ++slot) {
        VerifySlot(folder, slot, result);
        VerifyBackups(folder, slot, result);
    }
    result.lines.push_back(result.faulty ? "faults found" : "every save is whole");
    return result;
}

void SaveVerifier::VerifySlot(const Engine::DataFolder& folder, int slot, Result& result) {
    const SaveSet::Report report = SaveSet::Check(folder, slot);
    std::string line = fmt::format("slot {}: {}", slot, SaveSet::StateName(report.state));
    if (report.moment > 0) {
        line += fmt::format(", save {}", report.moment);
    }
    result.lines.push_back(line);
    // Legacy and Unfinished are named in the line but do not count as faults; only Mixed and
    // Damaged do.
    result.faulty = result.faulty || SaveSet::IsFault(report.state);
    for (const std::string& fault : report.faults) {
        result.lines.push_back("  " + fault);
    }
    const auto games = SaveSet::GameFileNames(slot);
    const auto others = SaveBackups::OtherFileNames(slot);
    // Names and kinds are paired by position, so a change in the order of either list would decode
    // a file as the wrong kind.
    const std::pair<std::string, Kind> files[] = {
        {games[0], Kind::GameState},    {games[1], Kind::MultipleRemaining},
        {games[2], Kind::NextLocation}, {others[0], Kind::Profile},
        {others[1], Kind::Score},       {others[2], Kind::Achievements}};
    for (const auto& [name, kind] : files) {
        const std::string fault = FaultOf(folder, name, kind);
        if (!fault.empty()) {
            result.lines.push_back(fmt::format("  {} is damaged: {}", name, fault));
            result.faulty = true;
        }
    }
}

void SaveVerifier::VerifyBackups(const Engine::DataFolder& folder, int slot, Result& result) {
    const auto backups = SaveBackups::List(folder, slot);
    if (backups.empty()) {
        return;
    }
    int whole = 0;
    for (const SaveBackups::Backup& backup : backups) {
        const auto faults = SaveRestore::BackupFaults(backup.folder, slot);
        if (faults.empty()) {
            ++whole;
            continue;
        }
        result.faulty = true;
        for (const std::string& fault : faults) {
            result.lines.push_back(fmt::format("  backup {} is damaged: {}",
                                               backup.folder.filename().string(), fault));
        }
    }
    // front() relies on the early return for an empty list. With three backups, one of them having
    // two faults, two damage lines come first and then "2 whole of 3".
    result.lines.push_back(fmt::format("  backups: {} whole of {}, newest {}", whole,
                                       backups.size(), backups.front().folder.filename().string()));
}

}  // namespace TarnwickGame
