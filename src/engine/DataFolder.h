#pragma once
// The persistent data folder of one player's machine: save files, preferences, the log. Names
// are plain file names inside the folder (no separators, no ".."), so nothing read from a save or
// a setting can reach outside it. Every write is atomic: a temporary file is written and flushed
// to disk, then renamed over the old one, so a crash leaves either the old file or the new one.
// A throwaway folder (a simulated game's, a benchmark's) is written the same way but not flushed:
// nothing in it outlives its run, and waiting for the disk made a simulated game twice as slow.
// While a window starts, writes may be held back until its first picture is shown (see
// HoldWrites): waiting for the disk was a tenth of the time to the first frame.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class DataFolder {
public:
    // Unflushed: kept as a player's folder is, but never waiting for the disk; for tests that
    // kill a process, which loses nothing the system has not yet written out.
    enum class Kind { Player, Throwaway, Unflushed };
    // Creates the folder if it does not exist; throws Engine::Error when it cannot.
    explicit DataFolder(std::filesystem::path root, Kind kind = Kind::Player);

    // $TARNWICK_DATA_DIR, else $XDG_DATA_HOME/tarnwick, else ~/.local/share/tarnwick.
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& Root() const { return root_; }
    bool IsThrowaway() const { return kind_ == Kind::Throwaway; }
    Kind FolderKind() const { return kind_; }

    bool Exists(std::string_view name) const;
    // Length in bytes, or nothing when the file does not exist.
    std::optional<std::uintmax_t> Length(std::string_view name) const;
    // When the file was last written, or nothing when it does not exist.
    std::optional<std::filesystem::file_time_type> LastWritten(std::string_view name) const;
    // The regular files of the folder, sorted by name, without temporary files of writes.
    std::vector<std::string> List() const;

    // The whole file, or nothing when it does not exist or cannot be read.
    std::optional<std::string> Read(std::string_view name) const;
    // The same for a file that is never longer than maxLength: a longer one is refused from its
    // length, before a byte of it is read, with an Engine::Error naming it and both lengths.
    std::optional<std::string> Read(std::string_view name, std::uintmax_t maxLength) const;
    // Reads a whole file anywhere, refused as above when it is longer than maxLength.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                               std::uintmax_t maxLength);
    // Replaces the file atomically; throws Engine::Error naming the file when it fails, and then
    // the previous file is still whole.
    void Write(std::string_view name, std::string_view bytes) const;
    // Removes the file; false if it did not exist.
    bool Delete(std::string_view name) const;
    // Renames a file inside the folder, replacing the target; throws Engine::Error on failure.
    void Move(std::string_view from, std::string_view to) const;

    // Writes a file and removes it again, as a save would but without waiting for the disk: it
    // tells whether the folder takes files at all, and nothing of it is kept. Never held back.
    void Probe(std::string_view name, std::string_view bytes) const;

    // From now on Write keeps the bytes instead of writing them; they are written, atomically
    // and flushed as any write, when ReleaseHeldWrites is called or as soon as anything else asks
    // for that file (its path, its length, reading, moving, removing it, listing the folder), so
    // that nobody sees the folder without them. For the start of a window only: a write held
    // back fails later and only the releaser hears of it, and a crash before the release loses
    // it as a crash just before the write would have.
    void HoldWrites() const { holding_ = true; }
    // Writes what was held back, in the order written, and stops holding; returns the errors of
    // the writes that failed (also of those written early because their file was asked for).
    std::vector<std::string> ReleaseHeldWrites() const;

    // The full path of a name, after checking that it is a plain file name. A write of it held
    // back is written first: whoever reaches the file by its path finds it.
    std::filesystem::path PathOf(std::string_view name) const;
    static bool IsPlainName(std::string_view name);
    // The temporary file of a write under way (".name.writing"); List() leaves these out.
    static bool IsTemporaryName(std::string_view name);
    // Removes the temporary files of writes that a killed process left behind, and returns their
    // names. Only for the start of the one process that uses the folder: a write under way in
    // another would lose its file.
    std::vector<std::string> RemoveUnfinishedWrites() const;

    // Writes a file atomically anywhere (used for files outside the data folder as well); synced
    // to disk unless told otherwise.
    static void WriteAtomically(const std::filesystem::path& path, std::string_view bytes,
                                bool sync = true);
    // Makes the renames and removals inside a folder durable (nothing for a throwaway folder).
    void SyncFolder(const std::filesystem::path& folder) const;
    static void SyncDirectory(const std::filesystem::path& folder);

private:
    std::filesystem::path CheckedPath(std::string_view name) const;
    void WriteHeld(std::string_view name) const;
    void WriteHeldAt(std::size_t index) const;

    std::filesystem::path root_;
    Kind kind_;
    mutable bool holding_ = false;
    mutable std::vector<std::pair<std::string, std::string>> held_;  // name, bytes
    mutable std::vector<std::string> heldErrors_;
};

}  // namespace Engine
