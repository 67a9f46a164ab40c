#pragma once
// What a scene load has read and what it found wrong, kept by the loader and shared by its parts
// (reading, applying values, resolving references): the files in the order read, to which every
// parsed value points back by index, and the errors in the order found.
#include <string>
#include <vector>

#include "engine/SceneError.h"
#include "engine/SceneValue.h"

namespace Engine {

class SceneObject;

// Where a written value stands: the value (with its file and line), the object path and key an
// error names, and the object whose component holds it, where relative paths start.
struct ValueSite {
    const SceneValue* at;
    std::string path;
    std::string key;
    SceneObject* owner = nullptr;
};

class LoadReport {
public:
    // Starts over for a load of sceneFile, the name errors use when a value's file is unknown.
    void Reset(std::string sceneFile);

    // Adds a file to the list; its index is what the values parsed from it carry.
    int AddFile(std::string file);
    const std::string& SceneFile() const { return sceneFile_; }

    void Error(const SceneValue& at, const std::string& path, const std::string& key,
               std::string message);
    void Error(const ValueSite& site, std::string message);

    std::vector<std::string> files;
    std::vector<SceneError> errors;

private:
    std::string sceneFile_;
};

// "wrong kind of value: expected a whole number, found a text"
std::string WrongKind(const char* expected, const SceneValue& value);

}  // namespace Engine
