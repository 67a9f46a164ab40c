#pragma once
// Reads a scene file with its includes and templates into one tree of object descriptions: each
// included file's objects joined in at the top or under the object it names, each placement of a
// template replaced by a copy of the template with the placement's own settings laid over it.
// Nothing is built here. Errors go to the load's report, naming the file and line of the value.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneValue.h"

namespace Engine {

class LoadReport;

class SceneReader {
public:
    SceneReader(LoadReport& report, std::filesystem::path contentDir);

    struct Description {
        std::string sceneName;            // as the file names it; empty when it does not
        std::vector<SceneValue> objects;  // the top-level objects, in order
    };
    // Reads a file given relative to the content folder.
    Description Read(const std::string& file);
    // Reads scene text that is not on disk; fileName is what errors call it, and includes are
    // found from its folder.
    Description ReadText(std::string_view text, const std::string& fileName);

    // A path written in the file `from` as a path from the content folder; empty when it would
    // leave the folder (absolute, "..", a drive or a backslash). An empty `from` is the folder.
    static std::string ResolveRelative(const std::string& from, const std::string& path);
    // Whether a scene or an object may have this name: not empty, and no "/" (paths use it).
    static bool IsValidName(const std::string& name);

private:
    bool ReadFile(const std::string& file, int fromFile, int fromLine, SceneValue& out);
    void ReadScene(SceneValue& root);
    void ReadInclude(const std::string& file, const SceneValue& at,
                     std::vector<std::string>& chain);
    SceneValue Expand(SceneValue object, std::vector<std::string>& templates,
                      const std::string& parentPath);

    LoadReport& report_;
    std::filesystem::path contentDir_;
    std::string sceneFile_;
    Description read_;
    std::map<std::string, SceneValue, std::less<>> templateCache_;
};

}  // namespace Engine
