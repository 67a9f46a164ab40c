/*
 * Keeps read scene descriptions in one process-wide map under content folder and file, behind a
 * mutex that is not held while files are read or stamped. Keep records a stamp of each file an
 * entry came from, and Find hands the entry out only if fresh stamps equal them. ReadAhead lists
 * its keys as being read before its thread starts, so an early Find blocks until its key is taken
 * off, whether or not that read was kept.
 */
#include "engine/SceneFileCache.h"

#include <sys/stat.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "engine/LoadReport.h"

namespace Engine {

namespace {

struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t length = 0;
    timespec changed{};

    // Device and inode catch a file replaced by another of the same length and time.
    bool operator==(const Stamp& other) const {
        return device == other.device && inode == other.inode && length == other.length &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

bool StampOf(const std::filesystem::path& file, Stamp& stamp) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        return false;
    }
    stamp = Stamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim};
    return true;
}

struct Kept {
    std::shared_ptr<const SceneFileCache::Entry> entry;
    std::vector<Stamp> stamps;  // of entry->files, in order
};

using Key = std::pair<std::string, std::string>;  // content folder, file

struct Store {
    std::mutex lock;
    std::map<Key, Kept> kept;
    std::set<Key> reading;  // by a read-ahead, not yet kept
    std::condition_variable readingEnded;
};

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

std::shared_ptr<const SceneFileCache::Entry> SceneFileCache::Find(
    const std::filesystem::path& contentDir, const std::string& file) {
    // Copied under the lock, so the stat calls below run without it and the entry lives on if
    // Clear or Keep drops it from the map meanwhile.
    Kept kept;
    {
        Store& store = TheStore();
        std::unique_lock guard(store.lock);
        const Key key{contentDir.string(), file};
        // Each file that ends wakes all waiters, so the test looks for this key again; a key not
        // being read passes at once.
        store.readingEnded.wait(guard, [&] { return !store.reading.contains(key); });
        auto found = store.kept.find(key);
        if (found == store.kept.end()) {
            return nullptr;
        }
        kept = found->second;
    }
    // One changed or missing file, such as an include, is enough to refuse the entry, which stays
    // in the map until Keep replaces it or Clear drops it.
    for (std::size_t i = 0; i < kept.stamps.size(); ++i) {
        Stamp now;
        if (!StampOf(contentDir / kept.entry->files[i], now) || !(now == kept.stamps[i])) {
            return nullptr;
        }
    }
    return kept.entry;
}

void SceneFileCache::Keep(const std::filesystem::path& contentDir, const std::string& file,
                          std::shared_ptr<const Entry> entry) {
    Kept kept;
    for (const std::string& read : entry->files) {
        Stamp stamp;
        if (!StampOf(contentDir / read, stamp)) {
            return;
        }
        kept.stamps.push_back(stamp);
    }
    kept.entry = std::move(entry);
    Store& store = TheStore();
    const std::lock_guard guard(store.lock);
    store.kept[{contentDir.string(), file}] = std::move(kept);
}

void SceneFileCache::Clear() {
    Store& store = TheStore();
    const std::lock_guard guard(store.lock);
    store.kept.clear();
}

SceneFileCache::ReadAhead::ReadAhead(std::filesystem::path contentDir,
                                     std::vector<std::string> files) {
    Store& store = TheStore();
    {
        // Entered before the thread starts: otherwise a Find could come first, miss the entry and
        // read the file a second time.
        const std::lock_guard guard(store.lock);
        for (const std::string& file : files) {
            store.reading.insert({contentDir.string(), file});
        }
    }
    const auto ended = [&store](const std::filesystem::path& folder, const std::string& file) {
        {
            const std::lock_guard guard(store.lock);
            store.reading.erase({folder.string(), file});
        }
        store.readingEnded.notify_all();
    };
    try {
        thread_ = std::thread([ended, contentDir, files] {
            for (const std::string& file : files) {
                // Read as the loader reads a file it has not kept (SceneLoader::ReadPending); a
                // read that fails in any way is left to the loader.
                try {
                    // A report for each file, so that errors in one do not keep the next from
                    // being cached.
                    LoadReport report;
                    report.Reset(file);
                    SceneReader reader(report, contentDir);
                    auto entry = std::make_shared<Entry>();
                    entry->description = reader.Read(file);
                    entry->files = report.files;
                    if (report.errors.empty()) {
                        Keep(contentDir, file, std::move(entry));
                    }
                } catch (const std::exception&) {
                }
                // Reached after a caught exception too: a key left in the set would make Find wait
                // for good.
                ended(contentDir, file);
            }
        });
    } catch (const std::exception&) {
        // No thread: nothing is read ahead, and nobody may wait for it.
        for (const std::string& file : files) {
            ended(contentDir, file);
        }
    }
}

SceneFileCache::ReadAhead::~ReadAhead() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace Engine
