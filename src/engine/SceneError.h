#pragma once
// One fault found while loading a scene: where it was written (file and line), which object of
// the scene it concerns, under which key, and what is wrong.
#include <string>
#include <vector>

namespace Engine {

struct SceneError {
    std::string file;  // relative to the content folder, e.g. "scenes/survival.jsonc"
    int line = 0;
    std::string objectPath;  // path from the scene root, empty for the file itself
    std::string key;         // e.g. "MultipleRemaining.remainingCount", empty when none
    std::string message;

    // "scenes/survival.jsonc:12: Gear/Stats/Daylight: MultipleRemaining.remainingMax: ..."
    std::string ToString() const;
};

// All errors, one per line.
std::string Describe(const std::vector<SceneError>& errors);

}  // namespace Engine
