#pragma once
// Scenes built once and copied for every later load: a run of many games over the same content
// (the simulator, the benchmarks) builds each scene's objects from its descriptions the first
// time only, in a context of its own, and hands each game a copy of that unstarted scene.
//
// The content must not change while the prototypes live: a scene is never read again. A copy's
// resolved calls point into its own context's types, so a copy may outlive the prototypes.
// Used by one thread at a time, as the contexts it copies into.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/SceneLoader.h"

namespace Engine {

class Context;

class ScenePrototypes {
public:
    // home: the context the prototypes are built in, owned from now on; the same component types
    // must be registered there as in every context copied into.
    ScenePrototypes(std::unique_ptr<Context> home, std::filesystem::path contentDir);
    ~ScenePrototypes();
    ScenePrototypes(const ScenePrototypes&) = delete;
    ScenePrototypes& operator=(const ScenePrototypes&) = delete;

    const std::filesystem::path& ContentDir() const { return contentDir_; }

    // The file (relative to the content folder) loaded into this context: a copy of its
    // prototype, built on first use. A file that does not load cleanly is loaded into the
    // context as usual, with its errors, and kept as no prototype.
    LoadedScene Load(Context& into, const std::string& file);

    // How many scenes are kept built.
    std::size_t Size() const { return built_.size(); }

private:
    std::unique_ptr<Context> home_;
    std::filesystem::path contentDir_;
    std::map<std::string, LoadedScene, std::less<>> built_;
};

}  // namespace Engine
