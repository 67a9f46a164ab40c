/*
 * Keeps named files directly under one root folder and replaces each as a whole, through a
 * temporary file and a rename. While holding_ is set, Write only queues the bytes in held_; PathOf
 * writes out the queued entry for a name before handing back its path, so reads, deletes and moves
 * act on the latest contents. Failures of queued writes gather in heldErrors_ until
 * ReleaseHeldWrites returns them, whereas direct writes throw. Writes in a Kind::Player folder are
 * also flushed to disk.
 */
#include "engine/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/Error.h"

namespace fs = std::filesystem;

namespace Engine {

DataFolder::DataFolder(fs::path root, Kind kind) : root_(std::move(root)), kind_(kind) {
    std::error_code ec;
    // A folder that already exists is no error here, so opening the same root again works.
    fs::create_directories(root_, ec);
    if (ec || !fs::is_directory(root_)) {
        throw Error(fmt::format("cannot use the data folder {}: {}", root_.string(),
                                ec ? ec.message() : "not a directory"));
    }
}

fs::path DataFolder::DefaultRoot() {
    // The first variable that is set and not empty wins; an empty one counts as unset, and with
    // none of them the working directory is used.
    if (const char* dir = std::getenv("TARNWICK_DATA_DIR"); dir && *dir) {
        return dir;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return fs::path(xdg) / "tarnwick";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / "tarnwick";
    }
    return fs::current_path() / "tarnwick-data";
}

bool DataFolder::IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    // With separators, "." and ".." refused, root_ / name is always a direct child of the root:
    // "../save" fails on its slash. A NUL would cut the name short once it is passed on as a C
    // string.
    for (char c : name) {
        if (c == '/' || c == '\\' || c == '\0') {
            return false;
        }
    }
    return true;
}

// Checks the name without touching held writes. WriteHeldAt relies on that, as PathOf would search
// held_ again.
fs::path DataFolder::CheckedPath(std::string_view name) const {
    if (!IsPlainName(name)) {
        throw Error(fmt::format("not a file name of the data folder: \"{}\"", name));
    }
    return root_ / fs::path(std::string(name));
}

fs::path DataFolder::PathOf(std::string_view name) const {
    fs::path path = CheckedPath(name);
    if (!held_.empty()) {
        WriteHeld(name);
    }
    return path;
}

bool DataFolder::Exists(std::string_view name) const {
    std::error_code ec;
    return fs::is_regular_file(PathOf(name), ec);
}

std::optional<std::uintmax_t> DataFolder::Length(std::string_view name) const {
    std::error_code ec;
    // A missing file sets ec too, so it comes back as nullopt like any other failure.
    auto size = fs::file_size(PathOf(name), ec);
    if (ec) {
        return std::nullopt;
    }
    return size;
}

std::optional<fs::file_time_type> DataFolder::LastWritten(std::string_view name) const {
    std::error_code ec;
    auto time = fs::last_write_time(PathOf(name), ec);
    if (ec) {
        return std::nullopt;
    }
    return time;
}

std::vector<std::string> DataFolder::List() const {
    // Held files must be on disk to be listed. Each call removes one entry even if its write
    // fails, so the loop ends.
    while (!held_.empty()) {
        WriteHeldAt(0);
    }
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root_, ec)) {
        std::error_code kind;
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file(kind) && !IsTemporaryName(name)) {
            names.push_back(std::move(name));
        }
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    return ReadFile(PathOf(name), std::numeric_limits<std::uintmax_t>::max());
}

std::optional<std::string> DataFolder::Read(std::string_view name, std::uintmax_t maxLength) const {
    return ReadFile(PathOf(name), maxLength);
}

std::optional<std::string> DataFolder::ReadFile(const fs::path& path, std::uintmax_t maxLength) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // The length of the file as opened; a file that grows meanwhile is cut at it.
    const std::uintmax_t length = fs::file_size(path, ec);
    if (ec) {
        return std::nullopt;
    }
    // A file of exactly maxLength bytes is accepted. The check comes before the allocation, so an
    // oversized file never takes up memory.
    if (length > maxLength) {
        throw Error(fmt::format("{} is {} bytes long, more than the {} any such file holds",
                                path.filename().string(), length, maxLength));
    }
    std::string bytes(static_cast<std::size_t>(length), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(length));
    if (in.bad()) {
        return std::nullopt;
    }
    // If the file shrank after its length was taken, gcount is smaller, and the padding zeros are
    // dropped here.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

void DataFolder::Write(std::string_view name, std::string_view bytes) const {
    if (holding_) {
        CheckedPath(name);  // a bad name is refused now, not at the release
        // A file written twice while held is written once, with its last bytes.
        std::erase_if(held_, [&](const auto& entry) { return entry.first == name; });
        held_.emplace_back(std::string(name), std::string(bytes));
        return;
    }
    WriteAtomically(PathOf(name), bytes, kind_ == Kind::Player);
}

void DataFolder::Probe(std::string_view name, std::string_view bytes) const {
    const fs::path path = PathOf(name);
    // An exception from this write tells the caller that the folder cannot be written. There is no
    // sync, as the file is removed straight away.
    WriteAtomically(path, bytes, false);
    std::error_code ec;
    fs::remove(path, ec);
}

void DataFolder::WriteHeld(std::string_view name) const {
    for (std::size_t i = 0; i < held_.size(); ++i) {
        if (held_[i].first == name) {
            WriteHeldAt(i);
            return;
        }
    }
}

void DataFolder::WriteHeldAt(std::size_t index) const {
    // The entry leaves the queue before the write is tried, so a failing one is reported once and
    // not retried.
    auto [name, bytes] = std::move(held_[index]);
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(index));
    try {
        WriteAtomically(CheckedPath(name), bytes, kind_ == Kind::Player);
    } catch (const std::exception& error) {
        // Kept instead of thrown, because the write may have been set off by a const query such as
        // Exists or List, whose caller did not ask for it.
        heldErrors_.emplace_back(error.what());
    }
}

std::vector<std::string> DataFolder::ReleaseHeldWrites() const {
    // Cleared first, so later calls to Write go straight to disk again.
    holding_ = false;
    while (!held_.empty()) {
        WriteHeldAt(0);
    }
    // Hands over the messages and leaves the list empty, so the next release reports only new
    // failures.
    return std::exchange(heldErrors_, {});
}

bool DataFolder::Delete(std::string_view name) const {
    std::error_code ec;
    // PathOf first writes out a held entry for this name; otherwise the later release would bring
    // the deleted file back. The result is false both when there was no such file and when removal
    // failed.
    return fs::remove(PathOf(name), ec);
}

void DataFolder::Move(std::string_view from, std::string_view to) const {
    std::error_code ec;
    // Held bytes of either name reach the disk first: the source must exist to be renamed, and an
    // old held target must not overwrite the moved file at the release.
    fs::rename(PathOf(from), PathOf(to), ec);
    if (ec) {
        throw Error(fmt::format("cannot move {} to {}: {}", from, to, ec.message()));
    }
}

bool DataFolder::IsTemporaryName(std::string_view name) {
    constexpr std::string_view suffix = ".writing";
    // The suffix has 8 characters, so a name needs at least 10: ".a.writing" passes, while
    // ".writing" alone does not.
    return name.size() > suffix.size() + 1 && name.front() == '.' && name.ends_with(suffix);
}

// A write still under way has the same kind of name as an abandoned one, so call this only when
// nothing is writing to the folder.
std::vector<std::string> DataFolder::RemoveUnfinishedWrites() const {
    std::vector<std::string> removed;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root_, ec)) {
        std::error_code kind;
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file(kind) && IsTemporaryName(name) &&
            fs::remove(entry.path(), kind)) {
            removed.push_back(std::move(name));
        }
    }
    std::sort(removed.begin(), removed.end());
    return removed;
}

void DataFolder::WriteAtomically(const fs::path& path, std::string_view bytes, bool sync) {
    // Hidden and with its own ending, so that a write cut short by a crash leaves nothing that
    // List() shows or that could be taken for a save.
    std::string hidden = ".";
    hidden.append(path.filename().string()).append(".writing");
    // In the same directory as the target, because rename cannot cross file systems.
    const fs::path temporary = path.parent_path() / hidden;
    // O_TRUNC lets a leftover temporary of the same name be reused from empty.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw Error(fmt::format("cannot write {}: {}", path.string(), std::strerror(errno)));
    }
    auto fail = [&](const char* step) {
        // Saved before the cleanup, since close and unlink may overwrite errno.
        const int saved = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        throw Error(
            fmt::format("cannot write {} ({}): {}", path.string(), step, std::strerror(saved)));
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked: if 4096 of 10000 are taken, the next turn offers
        // the remaining 5904 from offset 4096.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal interrupted the call before any byte was written, so the same piece is
            // tried again.
            if (errno == EINTR) {
                continue;
            }
            fail("write");
        }
        done += static_cast<std::size_t>(n);
    }
    // The bytes must be on disk before the rename; otherwise a power loss could leave the final
    // name pointing at incomplete contents.
    if (sync && ::fsync(fd) != 0) {
        fail("flush");
    }
    // Some file systems report a failed write only at close, so its result counts. The descriptor
    // must not be closed again here, which is why fail is not used.
    if (::close(fd) != 0) {
        const int saved = errno;
        ::unlink(temporary.c_str());
        throw Error(
            fmt::format("cannot write {} (close): {}", path.string(), std::strerror(saved)));
    }
    // rename replaces an existing target in one step, so a reader never meets a half-written file
    // under the final name.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int saved = errno;
        ::unlink(temporary.c_str());
        throw Error(
            fmt::format("cannot write {} (rename): {}", path.string(), std::strerror(saved)));
    }
    if (!sync) {
        return;
    }
    // Make the rename itself durable.
    SyncDirectory(path.has_parent_path() ? path.parent_path() : fs::path("."));
}

// Follows the same rule as Write: folders of another kind are not synced.
void DataFolder::SyncFolder(const fs::path& folder) const {
    if (kind_ == Kind::Player) {
        SyncDirectory(folder);
    }
}

// A folder that cannot be opened or synced raises no error, so callers cannot tell from this
// whether the flush took place.
void DataFolder::SyncDirectory(const fs::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace Engine
