// Feeds arbitrary bytes to the stored preferences as their file. Any outcome but preferences read
// or the file put aside with a warning (a crash, a sanitizer report, an exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace {

namespace fs = std::filesystem;

// One folder, emptied at start: the fuzzer leaves without running exit handlers.
const Engine::DataFolder& Folder() {
    static const Engine::DataFolder* folder = [] {
        const fs::path root = fs::temp_directory_path() / "tarnwick-prefs-fuzz";
        std::error_code ec;
        fs::remove_all(root, ec);
        return new Engine::DataFolder(root);
    }();
    return *folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::DataFolder& folder = Folder();
    // Written plainly: the folder's own writes wait for the disk, far too slow for a fuzzer.
    std::ofstream(folder.PathOf("prefs.json"), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    folder.Delete("prefs.json.bad");
    Engine::Log log;
    log.SetEchoToStandardError(false);
    const Engine::Prefs prefs(folder, log);
    // Either every entry was taken and the file stays, or it was put aside with one warning.
    const bool putAside = !folder.Exists("prefs.json") && folder.Exists("prefs.json.bad");
    const bool kept = folder.Exists("prefs.json") && !folder.Exists("prefs.json.bad");
    if (!(log.Count(Engine::LogLevel::Warning) == 1 ? putAside : kept)) {
        std::abort();
    }
    (void)prefs.GetInt("volume");
    (void)prefs.GetString("name");
    return 0;
}
