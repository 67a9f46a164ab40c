/*
 * Keeps pictures between runs in one file: a magic, then entries of head, key and pixels. Load
 * maps the file and fills entries_ with views into it, Find marks the entries that are used, and
 * Put adds new ones whose pixels live in kept_. Finish writes the used entries if Put added any,
 * then drops everything. Load may run on a thread of its own and there is no lock, so the other
 * methods join it before they touch the entries.
 */
#include "backends/sdl/PictureCache.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "backends/sdl/MappedFile.h"
#include "engine/DataFolder.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

// The file's first bytes; a file of another layout (or none of ours) is not read further.
constexpr std::string_view MAGIC{"TWPICT1\n", 8};
constexpr std::uint32_t MAX_KEY = 1 << 20;
constexpr int MAX_SIDE = 16384;
// Far more than a screen's pictures: a larger file is not ours to read.
constexpr std::uintmax_t MAX_FILE = 512ull << 20;

// Written and read as raw memory, so the file follows the byte order of the machine. The fields
// fill 4 + 4 + 4 + 4 + 8 = 24 bytes without padding; changing them changes the file's layout.
struct EntryHead {
    std::uint32_t keyLength = 0;
    std::int32_t width = 0, height = 0;
    std::uint32_t format = 0;
    std::uint64_t checksum = 0;
};

constexpr std::uint64_t K = 0x9E3779B97F4A7C15ull;

// One step of the checksum: the multiplication carries low bits upward, and the shift folds high
// bits back down for the next step.
std::uint64_t Mix(std::uint64_t h, std::uint64_t w) {
    h = (h ^ w) * K;
    return h ^ (h >> 29);
}

// Key, size and format go into the seed for the pixels, so damage to the head shows as well. Width
// takes the upper half of its word and height the lower, which keeps 2 by 3 apart from 3 by 2.
std::uint64_t EntryChecksum(std::string_view key, int width, int height, std::uint32_t format,
                            std::string_view pixels) {
    std::uint64_t seed = PictureCache::Checksum(key);
    seed = Mix(seed, static_cast<std::uint64_t>(static_cast<std::uint32_t>(width)) << 32 |
                         static_cast<std::uint32_t>(height));
    seed = Mix(seed, format);
    return PictureCache::Checksum(pixels, seed);
}

std::size_t PixelBytes(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

}  // namespace

// Each turn takes 32 bytes, 8 for each lane; the lanes are then folded into one value and the tail
// is mixed in. Of 45 bytes, one turn takes 32 and the tail steps take 8 and 5.
std::uint64_t PictureCache::Checksum(std::string_view bytes, std::uint64_t seed) {
    // Four lanes side by side, so that the multiplications do not wait for each other.
    std::uint64_t lane[4] = {seed ^ K, seed + K, seed ^ (K >> 7), seed - K};
    const char* p = bytes.data();
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        for (int l = 0; l < 4; ++l) {
            std::uint64_t w;
            std::memcpy(&w, p + i + 8 * l, 8);
            lane[l] = Mix(lane[l], w);
        }
    }
    std::uint64_t h = Mix(static_cast<std::uint64_t>(n), lane[0]);
    for (int l = 1; l < 4; ++l) {
        h = Mix(h, lane[l]);
    }
    for (; i < n; i += 8) {
        // A short last step is filled up with zeros; the length mixed in above keeps such input
        // apart from one that really ends in zeros.
        std::uint64_t w = 0;
        std::memcpy(&w, p + i, std::min<std::size_t>(8, n - i));
        h = Mix(h, w);
    }
    h ^= h >> 32;
    return Mix(h, K);
}

PictureCache::PictureCache(std::filesystem::path dataRoot)
    : file_(std::move(dataRoot) / FOLDER_NAME / FILE_NAME) {}

PictureCache::~PictureCache() {
    // Destroying a thread that is still joinable ends the program, and Load writes to members of
    // this object.
    if (loading_.joinable()) {
        loading_.join();
    }
}

void PictureCache::LoadInBackground() {
    if (loaded_ || loading_.joinable()) {
        return;
    }
    try {
        loading_ = std::thread([this] { Load(); });
    } catch (const std::exception&) {
        // No thread: read at the first look-up.
    }
}

void PictureCache::EnsureLoaded() {
    // The join must come before loaded_ is read: it is what makes the thread's writes visible
    // here.
    if (loading_.joinable()) {
        loading_.join();
    }
    if (!loaded_) {
        Load();
    }
}

// Looks at the length alone: a file no longer than the magic holds no entry.
bool PictureCache::IsKeptIn(const std::filesystem::path& dataRoot) {
    std::error_code ec;
    const auto length = fs::file_size(dataRoot / FOLDER_NAME / FILE_NAME, ec);
    return !ec && length > MAGIC.size();
}

void PictureCache::Load() {
    // Set before anything can fail, so a file that is absent or refused is not tried again at each
    // look-up.
    loaded_ = true;
    std::error_code ec;
    if (!fs::is_regular_file(file_, ec)) {
        return;
    }
    auto file = std::make_unique<MappedFile>();
    std::string error;
    if (!file->Open(file_.string(), error, true) || file->Size() > MAX_FILE) {
        return;  // passed over, and replaced once something new is kept
    }
    const std::string_view bytes(static_cast<const char*>(file->Data()), file->Size());
    if (!bytes.starts_with(MAGIC)) {
        return;
    }
    // The entries point into this mapping. Moving the pointer leaves the mapping where it is, so
    // bytes stays valid.
    read_ = std::move(file);
    std::size_t at = MAGIC.size();
    // at never passes the end, so the subtraction cannot wrap. Entries read before a damaged
    // length stay usable.
    while (bytes.size() - at >= sizeof(EntryHead)) {
        EntryHead head;
        // Copied out, since keys of any length leave the heads unaligned.
        std::memcpy(&head, bytes.data() + at, sizeof head);
        at += sizeof head;
        if (head.keyLength > MAX_KEY || head.width <= 0 || head.height <= 0 ||
            head.width > MAX_SIDE || head.height > MAX_SIDE) {
            return;  // the lengths themselves are damaged: nothing after them can be found
        }
        const std::size_t pixelBytes = PixelBytes(head.width, head.height);
        if (bytes.size() - at < head.keyLength + pixelBytes) {
            return;
        }
        const std::string_view key(bytes.data() + at, head.keyLength);
        const std::string_view pixels(bytes.data() + at + head.keyLength, pixelBytes);
        // Moves on before the checksum is judged, so that the entry after a damaged one is still
        // found.
        at += head.keyLength + pixelBytes;
        if (EntryChecksum(key, head.width, head.height, head.format, pixels) != head.checksum) {
            continue;  // damaged: drawn again and kept anew
        }
        // Starts as unused: a picture that no look-up asks for is left out when the file is next
        // written.
        entries_[std::string(key)] =
            Entry{Picture{head.width, head.height, head.format, pixels}, false};
    }
}

// The pointer survives a Put under another key, since unordered_map does not move its elements; a
// Put under the same key overwrites the picture behind it.
const PictureCache::Picture* PictureCache::Find(const std::string& key) {
    if (!recording_) {
        return nullptr;
    }
    EnsureLoaded();
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        return nullptr;
    }
    found->second.used = true;
    ++found_;
    return &found->second.picture;
}

void PictureCache::Put(const std::string& key, int width, int height, std::uint32_t format,
                       const void* pixels, int pitch) {
    // The sides are checked before the pitch, so width * 4 is at most 65536 and cannot overflow.
    if (!recording_ || width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE ||
        key.size() > MAX_KEY || pitch < width * 4) {
        return;
    }
    // Loading comes first, so that an entry from the file cannot replace the picture put now.
    EnsureLoaded();
    std::string& copy = kept_[key];
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    copy.resize(row * static_cast<std::size_t>(height));
    // Drops the padding between rows: at width 3 and pitch 16, 12 bytes of each row are kept.
    for (int y = 0; y < height; ++y) {
        std::memcpy(copy.data() + row * y,
                    static_cast<const char*>(pixels) + std::size_t(pitch) * y, row);
    }
    // The view points into the string in kept_, which stays in place as the map grows. Resizing it
    // for a repeated key may move its bytes, so the entry is made anew each time.
    entries_[key] = Entry{Picture{width, height, format, copy}, true};
    changed_ = true;
}

std::string PictureCache::Serialised() const {
    // In the order of their keys: the same pictures make the same file.
    std::vector<const std::pair<const std::string, Entry>*> used;
    std::size_t length = MAGIC.size();
    for (const auto& kept : entries_) {
        if (kept.second.used) {
            used.push_back(&kept);
            // Adds up the exact size, so that out is allocated once.
            length += sizeof(EntryHead) + kept.first.size() + kept.second.picture.pixels.size();
        }
    }
    std::sort(used.begin(), used.end(), [](auto* a, auto* b) { return a->first < b->first; });
    std::string out;
    out.reserve(length);
    out.append(MAGIC);
    for (const auto* kept : used) {
        const std::string& key = kept->first;
        const Picture& p = kept->second.picture;
        EntryHead head{static_cast<std::uint32_t>(key.size()), p.width, p.height, p.format,
                       EntryChecksum(key, p.width, p.height, p.format, p.pixels)};
        out.append(reinterpret_cast<const char*>(&head), sizeof head);
        out.append(key);
        out.append(p.pixels);
    }
    return out;
}

bool PictureCache::Finish(std::string& error) {
    if (!recording_) {
        return true;
    }
    if (loading_.joinable()) {
        loading_.join();
    }
    recording_ = false;
    bool written = true;
    // When nothing was put, the file stays as it is, even if some of its pictures went unused.
    if (changed_) {
        std::error_code ec;
        fs::create_directories(file_.parent_path(), ec);
        if (ec || !fs::is_directory(file_.parent_path(), ec)) {
            error =
                "the pictures of the first frame are not kept: " + file_.parent_path().string() +
                " is not a folder that can be made";
            written = false;
        } else {
            try {
                // A cache: a lost or half-written file is found out and rebuilt, so it is
                // never waited for on the disk.
                DataFolder::WriteAtomically(file_, Serialised(), false);
            } catch (const std::exception& e) {
                error = std::string("the pictures of the first frame are not kept: ") + e.what();
                written = false;
            }
        }
    }
    // The entries only view bytes held by kept_ and read_, so all three are dropped together.
    entries_.clear();
    kept_.clear();
    read_.reset();
    return written;
}

}  // namespace Engine
