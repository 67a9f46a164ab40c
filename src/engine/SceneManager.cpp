/*
 * Loads scenes by name and makes them active, at once, at the end of the frame or after a load
 * spread over frames. LoadNow takes a scene from the prototypes if set, else from a fresh
 * SceneLoader. An asynchronous load runs through StepBackground, which queues itself for the next
 * frame until background_ or StepCopy is finished. Each way ends in Activate. Callbacks left with
 * the context hold a copy of alive_ and test it before touching the manager, which may be gone by
 * then.
 */
#include "engine/SceneManager.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/Context.h"
#include "engine/Error.h"
#include "engine/Scene.h"
#include "engine/ScenePrototypes.h"

namespace Engine {

SceneManager::SceneManager(Context& context, std::filesystem::path contentDir)
    : context_(context), contentDir_(std::move(contentDir)), alive_(std::make_shared<bool>(true)) {}

SceneManager::~SceneManager() {
    *alive_ = false;
}

void SceneManager::CheckName(std::string_view sceneName) {
    // A scene name becomes part of a file path: plain names only.
    bool plain = !sceneName.empty();
    for (char c : sceneName) {
        // The cast matters: isalnum is undefined for a negative char. Dots and slashes are
        // refused, so "../x" cannot leave the scenes folder.
        plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-');
    }
    if (!plain) {
        throw Error(fmt::format("\"{}\" is not a scene name", sceneName));
    }
}

namespace {

// Leaves out the object it is given, so that a count from the root equals the total SceneLoader
// reaches, which has no root in it either.
std::size_t CountObjects(const SceneObject& object) {
    std::size_t count = object.Children().size();
    for (const auto& child : object.Children()) {
        count += CountObjects(*child);
    }
    return count;
}

}  // namespace

void SceneManager::UsePrototypes(std::shared_ptr<ScenePrototypes> prototypes) {
    // Null is allowed and goes back to loading from files.
    if (prototypes && prototypes->ContentDir() != contentDir_) {
        throw Error(fmt::format("scenes built from {} cannot stand for the scenes of {}",
                                prototypes->ContentDir().string(), contentDir_.string()));
    }
    prototypes_ = std::move(prototypes);
}

LoadedScene SceneManager::LoadNow(std::string_view sceneName) {
    const std::string file = SceneLoader::FileOfScene(sceneName);
    if (prototypes_) {
        return prototypes_->Load(context_, file);
    }
    SceneLoader loader(context_, contentDir_);
    return loader.Load(file);
}

void SceneManager::LoadScene(std::string_view sceneName) {
    CheckName(sceneName);
    const bool duringFrame = context_.InFrame();
    // Loaded right away even during a frame, so that errors reach the caller as an exception; only
    // the activation waits.
    LoadedScene loaded = LoadNow(sceneName);
    if (!loaded.Ok()) {
        throw Error(
            fmt::format("scene \"{}\" cannot be loaded:\n{}", sceneName, Describe(loaded.errors)));
    }
    if (!duringFrame) {
        // A scene still waiting is dropped, and its callback then finds nothing to activate.
        waiting_.reset();
        Activate(std::move(loaded));
        return;
    }
    // A later request in the same frame replaces an earlier one.
    const bool scheduled = waiting_ != nullptr;
    waiting_ = std::make_unique<LoadedScene>(std::move(loaded));
    // The callback already queued takes whatever waiting_ holds when it runs, so a second one is
    // not needed.
    if (scheduled) {
        return;
    }
    std::shared_ptr<bool> alive = alive_;
    context_.AtEndOfFrame([this, alive] {
        if (*alive && waiting_) {
            // Emptied before Activate, so that a request made during it is not taken for one
            // already scheduled.
            auto ready = std::move(waiting_);
            Activate(std::move(*ready));
        }
    });
}

std::shared_ptr<const SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view sceneName) {
    CheckName(sceneName);
    if (running_) {
        throw Error(fmt::format("scene \"{}\" cannot be loaded while \"{}\" is loading", sceneName,
                                running_->sceneName));
    }
    running_ = std::make_shared<SceneLoadOperation>();
    running_->sceneName = std::string(sceneName);
    copied_.reset();
    // Settles the way for the whole load: StepBackground goes by background_, so prototypes set
    // later do not disturb a load under way.
    if (!prototypes_) {
        background_ = std::make_unique<SceneLoader>(context_, contentDir_);
        background_->Begin(SceneLoader::FileOfScene(sceneName));
    }
    std::shared_ptr<bool> alive = alive_;
    context_.Routine().NextFrame([this, alive] {
        if (*alive) {
            StepBackground();
        }
    });
    return running_;
}

// The first call makes the whole copy and the later ones only count. With 25 objects and a budget
// of 10, copiedBuilt_ goes 10, 20, 25, and the third call returns true. A failed load ends at
// once, without counting.
bool SceneManager::StepCopy() {
    if (!copied_) {
        copied_ = std::make_unique<LoadedScene>(LoadNow(running_->sceneName));
        copiedBuilt_ = 0;
        copiedTotal_ = copied_->scene ? CountObjects(copied_->scene->Root()) : 0;
    }
    if (!copied_->Ok()) {
        return true;
    }
    // The frames a build of the same objects would have taken, so that the game's clock and its
    // progress bar run as they would without the prototypes.
    const auto budget = static_cast<std::size_t>(objectsPerFrame > 0 ? objectsPerFrame : 1);
    // The count stays at or below the total, so the unsigned subtraction cannot wrap; an empty
    // scene finishes on the first call.
    copiedBuilt_ = copiedTotal_ - copiedBuilt_ > budget ? copiedBuilt_ + budget : copiedTotal_;
    return copiedBuilt_ == copiedTotal_;
}

void SceneManager::StepBackground() {
    const bool finished = background_ ? background_->Step(objectsPerFrame) : StepCopy();
    // Held here because running_ is reset below, before the outcome is written.
    auto operation = running_;
    if (!finished) {
        operation->progress = background_ ? background_->Progress()
                                          : SceneLoader::BuildProgress(copiedBuilt_, copiedTotal_);
        std::shared_ptr<bool> alive = alive_;
        context_.Routine().NextFrame([this, alive] {
            if (*alive) {
                StepBackground();
            }
        });
        return;
    }
    LoadedScene loaded = background_ ? background_->Take() : std::move(*copied_);
    // Cleared before the outcome is known to anyone, so that a new load can start as soon as
    // isDone is seen.
    background_.reset();
    copied_.reset();
    running_.reset();
    if (!loaded.Ok()) {
        operation->failed = true;
        operation->errors = loaded.errors;
        operation->isDone = true;
        context_.Logger().Error(fmt::format("scene \"{}\" cannot be loaded:\n{}",
                                            operation->sceneName, Describe(loaded.errors)));
        return;
    }
    operation->progress = 1.0f;
    // Set before the scene is active: that happens only at the end of the frame.
    operation->isDone = true;
    // A LoadedScene cannot be copied, as it owns its scene; sharing it keeps the callback
    // copyable.
    auto ready = std::make_shared<LoadedScene>(std::move(loaded));
    std::shared_ptr<bool> alive = alive_;
    context_.AtEndOfFrame([this, alive, ready] {
        if (*alive) {
            Activate(std::move(*ready));
        }
    });
}

void SceneManager::Activate(LoadedScene loaded) {
    // Must come before SetActiveScene: KeepAcrossLoads has to see the new scene while it is not
    // yet live, or it would not wake what it moves.
    for (SceneObject* object : loaded.persistent) {
        KeepAcrossLoads(*object);
    }
    context_.SetActiveScene(std::move(loaded.scene));
}

void SceneManager::KeepAcrossLoads(SceneObject& object) {
    Scene& persistent = context_.PersistentScene();
    if (&object.GetScene() == &persistent) {
        return;
    }
    // The name alone decides, so loading a scene again does not add a second copy of its
    // persistent objects.
    if (SceneObject* existing = persistent.Root().FindChild(object.Name()); existing) {
        // Never woken when its scene has not started: the one already kept is the only one.
        if (!object.GetScene().IsLive()) {
            object.SetActive(false);
        }
        object.Destroy();
        return;
    }
    // Moving out of a scene that has not started is no change of activity to the tree, so the
    // object is switched off and on again to wake it in the live persistent scene.
    const bool wake = !object.GetScene().IsLive() && object.ActiveSelf();
    if (wake) {
        object.SetActive(false);
    }
    object.SetParent(&persistent.Root(), true);
    if (wake) {
        object.SetActive(true);
    }
}

}  // namespace Engine
