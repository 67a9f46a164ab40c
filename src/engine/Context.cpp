/*
 * Drives the frames of one engine run and owns its scenes and services. Frame wraps RunFrame,
 * which updates both scenes, runs routines and processes destroys; once the outermost frame has
 * ended, the queued end-of-frame calls run. Service lookups go through a small cache of raw
 * pointers, which must be emptied whenever services_ changes.
 */
#include "engine/Context.h"

#include <algorithm>
#include <atomic>

#include "engine/Scene.h"

namespace Engine {

// Scene's constructor runs here before the members declared after persistent_ exist, services_
// among them, so it must not use those.
Context::Context() : persistent_(std::make_unique<Scene>(*this, "persistent")) {
    ChangedServices();
    random_.Seed(Random::SeedFromLocalClock());
    persistent_->Start();
    routines_.onError = [this](const Component* owner, const std::exception& e) {
        log_.Error(e.what(), owner ? &owner->Object() : nullptr);
    };
}

void Context::ChangedServices() {
    // Shared by every context of the process (the simulator runs games on threads).
    static std::atomic<std::uint64_t> versions{0};
    // The counter is shared, so two new contexts take 1 and 2, and a Provide on the first then
    // moves it to 3.
    servicesVersion_ = ++versions;
    ForgetServices();
}

Context::~Context() {
    // Scenes go before services, so components can still reach a service while they are torn down.
    // The cache is emptied again after the clear in case a service's destructor refilled it.
    active_.reset();
    persistent_.reset();
    ForgetServices();
    services_.clear();
    ForgetServices();
}

void Context::SetActiveScene(std::unique_ptr<Scene> scene) {
    UnloadActiveScene();
    // Replacing a scene moves the count by two, as the unload adds one as well; compare it for
    // change only.
    ++sceneSwaps_;
    active_ = std::move(scene);
    if (active_) {
        active_->Start();
    }
}

void Context::UnloadActiveScene() {
    if (active_) {
        ++sceneSwaps_;
        active_->Unload();
        active_.reset();
    }
}

void Context::Frame(double realNow) {
    // The destructor lowers the depth even when RunFrame throws, so InFrame cannot stay true.
    struct FrameDepth {
        int& depth;
        explicit FrameDepth(int& d) : depth(d) { ++depth; }
        ~FrameDepth() { --depth; }
    };
    {
        FrameDepth inFrame(frameDepth_);
        RunFrame(realNow);
    }
    if (frameDepth_ == 0) {
        // Calls may ask for more end-of-frame work; that runs in this same pass.
        while (!endOfFrame_.empty()) {
            // Moved out first, since a call may append to endOfFrame_ while this loop walks the
            // batch.
            auto calls = std::move(endOfFrame_);
            endOfFrame_.clear();
            for (auto& call : calls) {
                try {
                    call();
                } catch (const std::exception& e) {
                    log_.Error(e.what());
                }
            }
        }
    }
}

void Context::AtEndOfFrame(std::function<void()> call) {
    if (!InFrame()) {
        call();
        return;
    }
    endOfFrame_.push_back(std::move(call));
}

double Context::NextFrameWanted() const {
    return std::min(wakeups_.Earliest(), routines_.NextDue());
}

void Context::RunFrame(double realNow) {
    // Cleared before the updates, so what they ask for is still there for NextFrameWanted.
    wakeups_.Clear();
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

void* Context::ServiceOf(const std::type_info& type) const {
    const auto address = reinterpret_cast<std::uintptr_t>(&type);
    // One slot per hash: address 0x1230 gives 0x123 = 291, and 291 % 32 = 3. A type landing on the
    // same slot replaces the earlier answer.
    KnownService& known = knownServices_[(address >> 4) % knownServices_.size()];
    if (known.type == &type) {
        return known.service;
    }
    auto found = services_.find(type);
    known = {&type, found == services_.end() ? nullptr : found->second.get()};
    return known.service;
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
