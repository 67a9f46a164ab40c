#include "engine/SceneFileCache.h"

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <utility>

namespace Engine {

namespace {

struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t length = 0;
    timespec changed{};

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

struct Store {
    std::mutex lock;
    std::map<std::pair<std::string, std::string>, Kept> kept;
};

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

std::shared_ptr<const SceneFileCache::Entry> SceneFileCache::Find(
    const std::filesystem::path& contentDir, const std::string& file) {
    Kept kept;
    {
        Store& store = TheStore();
        const std::lock_guard guard(store.lock);
        auto found = store.kept.find({contentDir.string(), file});
        if (found == store.kept.end()) {
            return nullptr;
        }
        kept = found->second;
    }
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

}  // namespace Engine
