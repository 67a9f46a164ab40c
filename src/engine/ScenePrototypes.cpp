/*
 * Keeps one unstarted scene per file, built in the home context, and answers each load with a copy
 * made for the asking context.
 */
#include "engine/ScenePrototypes.h"

#include "engine/Context.h"
#include "engine/Instantiate.h"
#include "engine/Scene.h"

namespace Engine {

ScenePrototypes::ScenePrototypes(std::unique_ptr<Context> home, std::filesystem::path contentDir)
    : home_(std::move(home)), contentDir_(std::move(contentDir)) {}

ScenePrototypes::~ScenePrototypes() {
    // The prototypes never started; their objects go before the context that holds their types.
    built_.clear();
}

LoadedScene ScenePrototypes::Load(Context& into, const std::string& file) {
    auto found = built_.find(file);
    if (found == built_.end()) {
        SceneLoader loader(*home_, contentDir_);
        LoadedScene prototype = loader.Load(file);
        if (!prototype.Ok()) {
            // The failed prototype belongs to the home context, so the file is read again into the
            // asking one. Nothing is stored, so the next load tries afresh.
            SceneLoader direct(into, contentDir_);
            return direct.Load(file);
        }
        found = built_.emplace(file, std::move(prototype)).first;
    }
    const LoadedScene& prototype = found->second;
    LoadedScene copy;
    copy.persistent = prototype.persistent;
    copy.scene = CopyScene(*prototype.scene, into, &copy.persistent);
    copy.files = prototype.files;
    return copy;
}

}  // namespace Engine
