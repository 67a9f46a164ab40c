#pragma once
// A behaviour attached to a scene object. The engine calls, in tree order:
//   Awake      once, the first time the object is active in hierarchy (look up what it needs here)
//   OnEnable   each time it becomes active and enabled (start listening here)
//   Start      once, before its first Update
//   Update     every frame while active and enabled
//   OnDisable  each time it stops being active and enabled (stop listening here)
//   OnDestroy  once, when its object is destroyed or its scene unloaded
// Every call is wrapped by the engine: an exception is logged with the object's path and the
// engine goes on with the next call.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EventBus.h"
#include "engine/Routines.h"
#include "engine/SceneArena.h"

namespace Engine {

class SceneObject;
class Scene;
class TypeInfoBase;
class Context;
class Log;
class Random;
struct Time;

std::uint8_t UiKindOf(const Component& component);

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    // From the arena of a scene being copied, else from the heap (see SceneArena).
    static void* operator new(std::size_t size) { return SceneArena::New(size); }
    static void operator delete(void* memory, std::size_t size) noexcept {
        SceneArena::Delete(memory, size);
    }

    SceneObject& Object() const { return *object_; }
    const std::string& Name() const;
    Context& Ctx() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasAwoken() const { return awoken_; }
    // A required setting was missing at first activation: the component never runs.
    bool IsMisconfigured() const { return misconfigured_; }

    template <class T>
    T* GetComponent() const;
    // The component of class T on this object; logs an error naming the object when there is none.
    template <class T>
    T* RequireComponent(std::string_view what = {}) const;

    // Services of the engine context.
    EventBus& Bus() const;
    Log& Logger() const;
    Random& Rng() const;
    const Time& Clock() const;
    Routines& Routine() const;

    // Logs an error naming this component's object (for a missing design-time setting).
    void LogMissing(std::string_view setting) const;

    // Listening with this component as the handler's instance.
    template <class C, class... A>
    void Listen(std::string_view name, void (C::*method)(A...)) {
        Bus().Listen(name, static_cast<C*>(this), method);
    }
    template <class C, class... A>
    void StopListening(std::string_view name, void (C::*method)(A...)) {
        Bus().StopListening(name, static_cast<C*>(this), method);
    }

    // Delayed calls owned by this component: cancelled when it is destroyed or its object goes
    // inactive in hierarchy.
    Routines::Handle After(double realSeconds, std::function<void()> call, int group = 0);
    Routines::Handle NextFrame(std::function<void()> call, int group = 0);
    // For a step that counts real time: the frame loop may sleep while nothing is shown moving,
    // so a component says by when (real seconds, as Clock().realtimeSinceStartup) its next step
    // falls due, or that it moves every frame. Asked anew in each Update.
    void WantFrameAt(double realSeconds) const;
    void WantNextFrame() const;
    // For a frame step needed only at times (a sound's volume while it plays): switched off, the
    // component leaves the scene's frame order as one without a step does; switched on again, it
    // is stepped from the next frame, in its place in tree order.
    void SetFrameStep(bool on);

    // Called by the engine; not for game code.
    // The reflection whose declared listeners and required settings apply to this component.
    void SetReflection(const TypeInfoBase* reflection) { reflection_ = reflection; }
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A type without a frame step of its own lands here once and leaves the scene's frame order
    // (most components only answer events). An override must not call this one.
    virtual void Update();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The object was moved under another parent (see SceneObject::SetParent).
    virtual void OnParentChanged(SceneObject* oldParent, bool keepWorldPlacement) {}
    // Application notifications, sent to every component of the loaded scenes.
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Scene;
    friend std::uint8_t UiKindOf(const Component& component);

    // The lifecycle steps as the engine runs them: the required settings checked before Awake, the
    // declared listeners subscribed before OnEnable and unsubscribed after OnDisable.
    void RunAwake(Scene& scene);
    void RunOnEnable(Scene& scene);
    void RunOnDisable(Scene& scene);
    void SubscribeDeclared(bool subscribe);
    // Taken by the scene's update order: not started yet, or with a frame step.
    bool HasFrameWork() const { return !started_ || updates_; }
    // The first Start is due: after it, a component whose step has already ended is done here.
    void MarkStarted();
    void MarkDestroyed() {
        destroyed_ = true;
        ReviewStep();
    }
    void ReviewStep() {
        steps_ = started_ && updates_ && enabled_ && !destroyed_ && !misconfigured_;
    }

    SceneObject* object_ = nullptr;
    const TypeInfoBase* reflection_ = nullptr;
    // The names the declared listeners named by a field subscribed under, one per listener.
    std::vector<std::string> listenedNames_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool updates_ = true;         // cleared by the base Update: nothing to call each frame
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    bool misconfigured_ = false;
    // Started, enabled, with a frame step, neither destroyed nor misconfigured: all that the frame
    // loop asks of a component before calling its Update (kept by ReviewStep), in one flag.
    bool steps_ = false;
    // The interface roles of this component's type, once asked (see UiKind.h).
    mutable std::uint8_t uiKind_ = UI_KIND_UNKNOWN;
    static constexpr std::uint8_t UI_KIND_UNKNOWN = 0xff;
};

}  // namespace Engine
