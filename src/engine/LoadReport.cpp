/*
 * Turns the file index a parsed value carries back into a name when an error is recorded. Reset
 * has to come before a load's first AddFile, because it empties the list those indices point into.
 */
#include "engine/LoadReport.h"

#include <fmt/format.h>

namespace Engine {

void LoadReport::Reset(std::string sceneFile) {
    files.clear();
    errors.clear();
    sceneFile_ = std::move(sceneFile);
}

int LoadReport::AddFile(std::string file) {
    files.push_back(std::move(file));
    // The first file gets 0 and the second 1: the size after the push, less one.
    return static_cast<int>(files.size()) - 1;
}

void LoadReport::Error(const SceneValue& at, const std::string& path, const std::string& key,
                       std::string message) {
    const std::string& file = at.file >= 0 && static_cast<std::size_t>(at.file) < files.size()
                                  ? files[at.file]
                                  : sceneFile_;
    errors.push_back({file, at.line, path, key, std::move(message)});
}

void LoadReport::Error(const ValueSite& site, std::string message) {
    Error(*site.at, site.path, site.key, std::move(message));
}

std::string WrongKind(const char* expected, const SceneValue& value) {
    return fmt::format("wrong kind of value: expected {}, found {}", expected,
                       SceneValue::KindName(value.kind));
}

}  // namespace Engine
