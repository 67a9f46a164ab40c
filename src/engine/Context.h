#pragma once
// The state of one run of the engine: the event bus, log, random source, time, routines, the type
// registry, the loaded scenes and the services that back ends and subsystems put in. There is no
// global state beyond it; every test makes its own.
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/EventBus.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routines.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/Wakeups.h"

namespace Engine {

class Scene;

class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    EventBus& Bus() { return bus_; }
    Log& Logger() { return log_; }
    Random& Rng() { return random_; }
    Time& Clock() { return time_; }
    Routines& Routine() { return routines_; }
    TypeRegistry& Types() { return types_; }
    // What the frame just run asked of the next one (cleared as each frame begins).
    Wakeups& Wake() { return wakeups_; }

    // An explicit seed replaces the seeding from the clock (a replayable run).
    void SetFixedSeed(std::uint32_t seed) {
        fixedSeed_ = true;
        seed_ = seed;
        random_.Seed(seed);
    }
    bool HasFixedSeed() const { return fixedSeed_; }
    std::uint32_t FixedSeed() const { return seed_; }

    // The scene being played, and the scene of objects that survive scene loads.
    Scene* ActiveScene() { return active_.get(); }
    Scene& PersistentScene() { return *persistent_; }
    // Counts the swaps of the active scene, so a cache of what a scene showed can tell a new one.
    std::uint64_t SceneSwaps() const { return sceneSwaps_; }
    // Unloads the active scene (every component disabled and destroyed) and makes this one
    // active and live.
    void SetActiveScene(std::unique_ptr<Scene> scene);
    void UnloadActiveScene();

    // One frame at this real time: time, then Update in tree order (persistent scene first),
    // then due routines, then the destroys of the frame.
    void Frame(double realNow);
    // True while Frame runs: a scene must not be swapped out under the loop that updates it.
    bool InFrame() const { return frameDepth_ > 0; }
    // Runs a call once the current frame has finished (after its routines and destroys); outside a
    // frame it runs at once. Scene swaps asked for by game code wait here, so no update ever runs
    // under a freed scene.
    void AtEndOfFrame(std::function<void()> call);
    // Runs a call at the end of the frame under way, or of the next one outside a frame: work that
    // may wait a frame and is done once for many asks (the writing of changed preferences).
    void AtEndOfThisOrNextFrame(std::function<void()> call) {
        endOfFrame_.push_back(std::move(call));
    }
    // The real time by which the next frame must run: Wakeups::NEXT_FRAME when something moves
    // or a routine waits for the next frame, Wakeups::NEVER when only input can change anything.
    double NextFrameWanted() const;

    // Sends the application's pause, resume and quit notifications to every component.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // Services by type, owned by the context (prefs, data folder, scene manager, back end ...).
    template <class T>
    T& Provide(std::unique_ptr<T> service) {
        T& ref = *service;
        services_[typeid(T)] = std::shared_ptr<void>(std::move(service));
        ChangedServices();
        return ref;
    }
    // Not owned: the caller keeps it alive as long as the context.
    template <class T>
    void ProvideRef(T& service) {
        services_[typeid(T)] = std::shared_ptr<void>(&service, [](void*) {});
        ChangedServices();
    }
    // Takes a service away (one provided by reference whose owner is going).
    template <class T>
    void Withdraw() {
        services_.erase(typeid(T));
        ChangedServices();
    }
    template <class T>
    T* Service() const {
        return static_cast<T*>(ServiceOf(typeid(T)));
    }
    // Moves whenever a service is put in, replaced or taken away, to a value no other context
    // of the process has had: a component asking every frame keeps what it found under it.
    std::uint64_t ServicesVersion() const { return servicesVersion_; }

    // Shared single instances of a class within this run (a debugger, the player profile). Key
    // tells apart two shared pointers of one class (the label of the game's debug line is a Text
    // like any other).
    template <class T, class Key = T>
    T*& Instance() {
        auto& slot = instances_[typeid(Key)];
        return reinterpret_cast<T*&>(slot);
    }

private:
    void RunFrame(double realNow);
    // Bumps the version and forgets the answers kept (see ServiceOf).
    void ChangedServices();
    // A service by type. Components ask for theirs every frame: the answers are kept by the
    // address of the type's type_info, which is cheap to compare where hashing a type_index
    // hashes the type's name. (One type may have two type_info objects, one per shared
    // library: each is then kept on its own, with the same answer.)
    void* ServiceOf(const std::type_info& type) const;
    void ForgetServices() { knownServices_.fill({}); }

    EventBus bus_;
    Log log_;
    Random random_;
    Time time_;
    Routines routines_;
    TypeRegistry types_;
    Wakeups wakeups_;
    int frameDepth_ = 0;
    std::uint64_t sceneSwaps_ = 0;
    std::vector<std::function<void()>> endOfFrame_;
    bool fixedSeed_ = false;
    std::uint32_t seed_ = 0;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    struct KnownService {
        const std::type_info* type = nullptr;
        void* service = nullptr;  // null: asked for and not provided
    };
    mutable std::array<KnownService, 32> knownServices_{};
    std::uint64_t servicesVersion_ = 0;
    std::unordered_map<std::type_index, void*> instances_;
};

}  // namespace Engine
