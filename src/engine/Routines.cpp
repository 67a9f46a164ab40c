#include "engine/Routines.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/Wakeups.h"

namespace Engine {

Routines::Handle Routines::After(double realSeconds, std::function<void()> call,
                                 const Component* owner, int group) {
    Handle h = nextHandle_++;
    pending_.push_back(Routine{h, now_ + realSeconds, frame_ + 1, std::move(call), owner, group});
    return h;
}

Routines::Handle Routines::NextFrame(std::function<void()> call, const Component* owner,
                                     int group) {
    Handle h = nextHandle_++;
    pending_.push_back(Routine{h, -1, frame_ + 1, std::move(call), owner, group});
    return h;
}

void Routines::Cancel(Handle handle) {
    std::erase_if(pending_, [handle](const Routine& r) { return r.handle == handle; });
    for (auto& r : due_) {
        if (r.handle == handle) {
            r.call = nullptr;
        }
    }
}

void Routines::CancelOwner(const Component* owner) {
    std::erase_if(pending_, [owner](const Routine& r) { return r.owner == owner; });
    for (auto& r : due_) {
        if (r.owner == owner) {
            r.call = nullptr;
        }
    }
}

void Routines::CancelGroup(int group) {
    // Group 0 means "no group"; cancelling it would take every ungrouped routine with it.
    if (group == 0) {
        return;
    }
    std::erase_if(pending_, [group](const Routine& r) { return r.group == group; });
    for (auto& r : due_) {
        if (r.group == group) {
            r.call = nullptr;
        }
    }
}

bool Routines::IsPending(Handle handle) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [handle](const Routine& r) { return r.handle == handle; });
}

double Routines::NextDue() const {
    double due = Wakeups::NEVER;
    for (const Routine& r : pending_) {
        due = std::min(due, r.dueTime < 0 ? Wakeups::NEXT_FRAME : r.dueTime);
    }
    return due;
}

void Routines::Run(double realNow, std::int64_t frame) {
    now_ = realNow;
    frame_ = frame;
    if (pending_.empty()) {
        return;
    }
    // Take the due routines out first, in the order they were started, then call them; a call
    // may start or cancel routines.
    due_.clear();
    // The tolerance keeps a wait of 2.5 s from slipping a frame on the sum of 1/60 s steps.
    auto isDue = [&](const Routine& r) {
        return r.dueFrame <= frame && (r.dueTime < 0 || r.dueTime <= realNow + 1e-9);
    };
    // By hand rather than with stable_partition, which may allocate a buffer every frame.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (isDue(pending_[i])) {
            due_.push_back(std::move(pending_[i]));
        } else {
            if (kept != i) {
                pending_[kept] = std::move(pending_[i]);
            }
            ++kept;
        }
    }
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(kept), pending_.end());
    for (std::size_t i = 0; i < due_.size(); ++i) {
        if (!due_[i].call) {
            continue;
        }
        auto call = std::move(due_[i].call);
        due_[i].call = nullptr;
        try {
            call();
        } catch (const std::exception& e) {
            if (onError) {
                onError(due_[i].owner, e);
            }
        } catch (...) {
            if (onError) {
                onError(due_[i].owner, std::runtime_error("an unknown error in a delayed routine"));
            }
        }
    }
    due_.clear();
}

}  // namespace Engine
