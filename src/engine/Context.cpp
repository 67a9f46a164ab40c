#include "engine/Context.h"

#include "engine/Scene.h"

namespace Engine {

Context::Context() : persistent_(std::make_unique<Scene>(*this, "persistent")) {
    random_.Seed(Random::SeedFromLocalClock());
    persistent_->Start();
    routines_.onError = [this](const Component* owner, const std::exception& e) {
        log_.Error(e.what(), owner ? &owner->Object() : nullptr);
    };
}

Context::~Context() {
    active_.reset();
    persistent_.reset();
    services_.clear();
}

void Context::SetActiveScene(std::unique_ptr<Scene> scene) {
    UnloadActiveScene();
    active_ = std::move(scene);
    if (active_) {
        active_->Start();
    }
}

void Context::UnloadActiveScene() {
    if (active_) {
        active_->Unload();
        active_.reset();
    }
}

void Context::Frame(double realNow) {
    struct InFrameFlag {
        bool& flag;
        explicit InFrameFlag(bool& f) : flag(f) { flag = true; }
        ~InFrameFlag() { flag = false; }
    } inFrame(inFrame_);
    time_.BeginFrame(realNow);
    routines_.SetNow(realNow, time_.frameCount);
    persistent_->Update();
    if (active_) {
        active_->Update();
    }
    routines_.Run(realNow, time_.frameCount);
    persistent_->ProcessDestroyed();
    if (active_) {
        active_->ProcessDestroyed();
    }
}

void Context::SendApplicationPause(bool paused) {
    auto send = [paused](Component& c) { c.OnApplicationPause(paused); };
    persistent_->Broadcast(send);
    if (active_) {
        active_->Broadcast(send);
    }
}

void Context::SendApplicationQuit() {
    auto send = [](Component& c) { c.OnApplicationQuit(); };
    persistent_->Broadcast(send);
    if (active_) {
        active_->Broadcast(send);
    }
}

}  // namespace Engine
