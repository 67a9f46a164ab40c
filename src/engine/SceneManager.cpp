#include "engine/SceneManager.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/Context.h"
#include "engine/Error.h"
#include "engine/Scene.h"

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
        plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-');
    }
    if (!plain) {
        throw Error(fmt::format("\"{}\" is not a scene name", sceneName));
    }
}

void SceneManager::LoadScene(std::string_view sceneName) {
    CheckName(sceneName);
    const bool duringFrame = context_.InFrame();
    SceneLoader loader(context_, contentDir_);
    LoadedScene loaded = loader.Load(SceneLoader::FileOfScene(sceneName));
    if (!loaded.Ok()) {
        throw Error(
            fmt::format("scene \"{}\" cannot be loaded:\n{}", sceneName, Describe(loaded.errors)));
    }
    if (!duringFrame) {
        waiting_.reset();
        Activate(std::move(loaded));
        return;
    }
    // A later request in the same frame replaces an earlier one.
    const bool scheduled = waiting_ != nullptr;
    waiting_ = std::make_unique<LoadedScene>(std::move(loaded));
    if (scheduled) {
        return;
    }
    std::shared_ptr<bool> alive = alive_;
    context_.AtEndOfFrame([this, alive] {
        if (*alive && waiting_) {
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
    background_ = std::make_unique<SceneLoader>(context_, contentDir_);
    background_->Begin(SceneLoader::FileOfScene(sceneName));
    std::shared_ptr<bool> alive = alive_;
    context_.Routine().NextFrame([this, alive] {
        if (*alive) {
            StepBackground();
        }
    });
    return running_;
}

void SceneManager::StepBackground() {
    const bool finished = background_->Step(objectsPerFrame);
    auto operation = running_;
    if (!finished) {
        operation->progress = background_->Progress();
        std::shared_ptr<bool> alive = alive_;
        context_.Routine().NextFrame([this, alive] {
            if (*alive) {
                StepBackground();
            }
        });
        return;
    }
    LoadedScene loaded = background_->Take();
    background_.reset();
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
    operation->isDone = true;
    auto ready = std::make_shared<LoadedScene>(std::move(loaded));
    std::shared_ptr<bool> alive = alive_;
    context_.AtEndOfFrame([this, alive, ready] {
        if (*alive) {
            Activate(std::move(*ready));
        }
    });
}

void SceneManager::Activate(LoadedScene loaded) {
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
