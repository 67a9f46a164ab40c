#pragma once
// Scene files as read, kept for the rest of the process: every simulated game and every test of a
// whole game reads the same two dozen scene and template files, and reading them was most of a
// new game's set-up. An entry is used only while every file it was read from still has the length,
// change time and identity it had; reads with errors are not kept. Shared by threads.
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/SceneReader.h"

namespace Engine {

class SceneFileCache {
public:
    struct Entry {
        SceneReader::Description description;
        std::vector<std::string> files;  // as the load report lists them; values point in by index
    };

    // The entry of this file under this content folder while its files are unchanged, else null.
    static std::shared_ptr<const Entry> Find(const std::filesystem::path& contentDir,
                                             const std::string& file);
    static void Keep(const std::filesystem::path& contentDir, const std::string& file,
                     std::shared_ptr<const Entry> entry);
    // Forgets every entry (for benchmarks that time a first read).
    static void Clear();

    // Reads scene files into the cache on a thread of its own, one after the other, while the
    // caller does other work (a start opens its font and window meanwhile). A Find of one of them
    // while it is being read waits for that read rather than reading it again; a read with errors
    // is not kept, so the load that asks reads it again and reports them. The destructor waits for
    // the thread.
    class ReadAhead {
    public:
        ReadAhead(std::filesystem::path contentDir, std::vector<std::string> files);
        ~ReadAhead();
        ReadAhead(const ReadAhead&) = delete;
        ReadAhead& operator=(const ReadAhead&) = delete;

    private:
        std::thread thread_;
    };
};

}  // namespace Engine
