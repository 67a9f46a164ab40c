/*
 * Turns load faults into text, one line each with a newline at its end, leaving out the key part
 * when empty; no faults give an empty string.
 */
#include "engine/SceneError.h"

#include <fmt/format.h>

namespace Engine {

std::string SceneError::ToString() const {
    std::string out =
        fmt::format("{}:{}: {}", file, line, objectPath.empty() ? "(scene)" : objectPath);
    if (!key.empty()) {
        out += ": " + key;
    }
    out += ": " + message;
    return out;
}

std::string Describe(const std::vector<SceneError>& errors) {
    std::string out;
    for (const auto& e : errors) {
        out += e.ToString();
        out += '\n';
    }
    return out;
}

}  // namespace Engine
