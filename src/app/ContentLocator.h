#pragma once
// Finds the folder of the game's content (scenes, templates, art, sound). In order: the folder
// named with --content, the one in TARNWICK_CONTENT_DIR, the one installed beside the program
// (found from the program's own place, so that a moved installation still finds it), and last, only
// for the program that still sits where it was built, the content folder of the source tree it was
// built from.
#include <filesystem>
#include <string>

namespace Tarnwick {

// What the search is given each time it runs.
struct ContentRequest {
    std::string option;             // --content, empty when not given
    std::string environment;        // TARNWICK_CONTENT_DIR, empty when not set
    std::filesystem::path program;  // the running program's file, empty when unknown
};

// The folder found, or why none was: one line that names every place looked at.
struct ContentLocation {
    std::filesystem::path folder;
    std::string error;

    bool Found() const { return error.empty(); }
};

class ContentLocator {
public:
    // `installed` is relative to the program's folder; `buildFolder` is where the program is built
    // and `sourceContent` the content beside its sources.
    ContentLocator(std::filesystem::path installed, std::filesystem::path buildFolder,
                   std::filesystem::path sourceContent);

    // The places this build of the game was configured with.
    static ContentLocator OfThisBuild();
    // The file of the running program (from /proc), empty where that cannot be read.
    static std::filesystem::path RunningProgram();

    ContentLocation Locate(const ContentRequest& request) const;

private:
    std::filesystem::path installed_;
    std::filesystem::path buildFolder_;
    std::filesystem::path sourceContent_;
};

}  // namespace Tarnwick
