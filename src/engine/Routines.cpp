#include "engine/Routines.h"

#include <algorithm>
#include <exception>
#include <iterator>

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

void Routines::Run(double realNow, std::int64_t frame) {
    now_ = realNow;
    frame_ = frame;
    if (pending_.empty()) {
        return;
    }
    // Take the due routines out first, in the order they were started, then call them; a call
    // may start or cancel routines.
    due_.clear();
    auto isDue = [&](const Routine& r) {
        return r.dueFrame <= frame && (r.dueTime < 0 || r.dueTime <= realNow);
    };
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [&](const Routine& r) { return !isDue(r); });
    std::move(split, pending_.end(), std::back_inserter(due_));
    pending_.erase(split, pending_.end());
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
        }
    }
    due_.clear();
}

}  // namespace Engine
