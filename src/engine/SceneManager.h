#pragma once
// Loads scenes by name ("boot", "mainmenu", "survival" ... from scenes/<name>.jsonc under the
// content folder), at once or in the background over several frames with a progress value. The
// new scene replaces the active one only when it loaded without errors; the old one is then
// unloaded (every component disabled and destroyed, so nothing of it stays on the bus). Objects
// marked to survive scene loads move to the context's persistent scene.
//
// A service of the context: ctx.Provide(std::make_unique<SceneManager>(ctx, contentDir)).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneError.h"
#include "engine/SceneLoader.h"

namespace Engine {

class Context;
class SceneObject;
class ScenePrototypes;

struct SceneLoadOperation {
    std::string sceneName;
    float progress = 0;  // 0 to 1
    bool isDone = false;
    bool failed = false;
    std::vector<SceneError> errors;
};

class SceneManager {
public:
    SceneManager(Context& context, std::filesystem::path contentDir);
    ~SceneManager();

    const std::filesystem::path& ContentDir() const { return contentDir_; }

    // Loads a scene now and activates it: at once outside a frame, or at the next frame's
    // routines when called from a component (a button, an event handler), so the frame loop never
    // runs on under a scene that was freed. Throws Engine::Error listing every load error; the
    // active scene is then untouched.
    void LoadScene(std::string_view sceneName);
    // Starts a load that runs over the next frames; the scene becomes active on the frame it is
    // complete. Failures are logged and reported on the operation; the active scene stays.
    std::shared_ptr<const SceneLoadOperation> LoadSceneAsync(std::string_view sceneName);
    bool IsLoading() const { return running_ != nullptr || waiting_ != nullptr; }

    // Moves a top-level object of a loaded scene to the persistent scene; a persistent object of
    // the same name already there wins, and this one is destroyed.
    void KeepAcrossLoads(SceneObject& object);

    // Work done per frame by a background load, in objects.
    int objectsPerFrame = 400;

    // Loads from now on copy scenes built once (for runs of many games over unchanging content);
    // a background load still takes as many frames and shows the same progress as a build. The
    // prototypes must be of this content folder; null goes back to building every load.
    void UsePrototypes(std::shared_ptr<ScenePrototypes> prototypes);

private:
    static void CheckName(std::string_view sceneName);
    LoadedScene LoadNow(std::string_view sceneName);
    void Activate(LoadedScene loaded);
    void StepBackground();
    // One frame's step of a background load copied from a prototype: true when it is done.
    bool StepCopy();

    Context& context_;
    std::filesystem::path contentDir_;
    std::unique_ptr<SceneLoader> background_;
    std::shared_ptr<SceneLoadOperation> running_;
    std::unique_ptr<LoadedScene> waiting_;  // loaded in a frame, activated at the next
    std::shared_ptr<bool> alive_;           // lets a scheduled step see that the manager is gone
    std::shared_ptr<ScenePrototypes> prototypes_;
    // A background load copied from a prototype: the copy, and its objects counted as built.
    std::unique_ptr<LoadedScene> copied_;
    std::size_t copiedBuilt_ = 0;
    std::size_t copiedTotal_ = 0;
};

}  // namespace Engine
