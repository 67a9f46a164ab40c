#include "app/ContentLocator.h"

#include <fmt/format.h>

#include <system_error>
#include <utility>

// Set by the build: the content relative to the installed program, the folder the program is built
// in and the content of the source tree.
#ifndef TARNWICK_INSTALLED_CONTENT
#define TARNWICK_INSTALLED_CONTENT "../share/tarnwick/content"
#endif
#ifndef TARNWICK_BUILD_FOLDER
#define TARNWICK_BUILD_FOLDER ""
#endif
#ifndef TARNWICK_SOURCE_CONTENT
#define TARNWICK_SOURCE_CONTENT ""
#endif

namespace Tarnwick {

namespace fs = std::filesystem;

namespace {

bool IsFolder(const fs::path& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

// Through links and "..", so that the same folder reached two ways compares equal.
bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return IsFolder(a) && IsFolder(b) && fs::equivalent(a, b, ec);
}

}  // namespace

ContentLocator::ContentLocator(fs::path installed, fs::path buildFolder, fs::path sourceContent)
    : installed_(std::move(installed)),
      buildFolder_(std::move(buildFolder)),
      sourceContent_(std::move(sourceContent)) {}

ContentLocator ContentLocator::OfThisBuild() {
    return ContentLocator(TARNWICK_INSTALLED_CONTENT, TARNWICK_BUILD_FOLDER,
                          TARNWICK_SOURCE_CONTENT);
}

fs::path ContentLocator::RunningProgram() {
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : program;
}

ContentLocation ContentLocator::Locate(const ContentRequest& request) const {
    // A folder the player named is taken as it is, or refused: never silently replaced by another.
    if (!request.option.empty()) {
        if (!IsFolder(request.option)) {
            return {{}, fmt::format("--content names no folder: {}", request.option)};
        }
        return {request.option, {}};
    }
    if (!request.environment.empty()) {
        if (!IsFolder(request.environment)) {
            return {{},
                    fmt::format("TARNWICK_CONTENT_DIR names no folder: {}", request.environment)};
        }
        return {request.environment, {}};
    }
    std::string looked;
    if (!request.program.empty()) {
        const fs::path programFolder = request.program.parent_path();
        const fs::path beside = (programFolder / installed_).lexically_normal();
        if (IsFolder(beside)) {
            return {beside, {}};
        }
        looked = beside.string();
        // Only the program in its own build folder may use the sources: an installed copy that
        // lost its content must say so, not quietly play from a source tree that may be gone or
        // newer.
        if (SameFolder(programFolder, buildFolder_) && IsFolder(sourceContent_)) {
            return {sourceContent_, {}};
        }
    }
    if (looked.empty()) {
        looked = "no folder (the program's own place is unknown)";
    }
    return {{},
            fmt::format("the game's content is not found: looked in {}; name its folder with "
                        "--content or TARNWICK_CONTENT_DIR",
                        looked)};
}

}  // namespace Tarnwick
