#pragma once
// Delayed calls on the main thread: after a number of seconds of real time, or on the next frame.
// Each belongs to a component (cancelled when it is destroyed or its object goes inactive) and may
// belong to a group that a caller cancels as a whole (a cut scene cancels an earlier one's lines).
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

class Component;

class Routines {
public:
    using Handle = std::uint64_t;

    Handle After(double realSeconds, std::function<void()> call, const Component* owner = nullptr,
                 int group = 0);
    Handle NextFrame(std::function<void()> call, const Component* owner = nullptr, int group = 0);

    void Cancel(Handle handle);
    void CancelOwner(const Component* owner);
    void CancelGroup(int group);
    int NewGroup() { return nextGroup_++; }

    bool IsPending(Handle handle) const;
    std::size_t PendingCount() const { return pending_.size(); }
    // The real time the first pending routine is due at, Wakeups::NEXT_FRAME when one waits for
    // the next frame, Wakeups::NEVER when none is pending.
    double NextDue() const;

    // Runs every routine that is due at this real time or frame; called once per frame. Routines
    // started by a running routine wait for a later frame.
    void Run(double realNow, std::int64_t frame);
    // Sets the real time and frame that After and NextFrame count from.
    void SetNow(double realNow, std::int64_t frame) {
        now_ = realNow;
        frame_ = frame;
    }

    // Called when a routine throws; the frame loop logs it with the owner's name.
    std::function<void(const Component* owner, const std::exception& error)> onError;

private:
    struct Routine {
        Handle handle = 0;
        double dueTime = 0;
        std::int64_t dueFrame = 0;
        std::function<void()> call;
        const Component* owner = nullptr;
        int group = 0;
    };
    std::vector<Routine> pending_;
    std::vector<Routine> due_;
    Handle nextHandle_ = 1;
    int nextGroup_ = 1;
    double now_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace Engine
