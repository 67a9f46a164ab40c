#pragma once
// A display's hold on the counter it shows: told of each change while it follows one, let go of
// when it stops. A display follows in OnEnable and stops in OnDisable, and so has no frame step.
#include <functional>
#include <utility>

#include "core/MultipleRemaining.h"

namespace TarnwickGame {

class CounterWatch {
public:
    CounterWatch() = default;
    ~CounterWatch() { Stop(); }
    CounterWatch(const CounterWatch&) = delete;
    CounterWatch& operator=(const CounterWatch&) = delete;

    // Follows the counter (none: nothing), letting go of the one before.
    void Follow(MultipleRemaining* counter, std::function<void()> changed) {
        Stop();
        if (counter) {
            counter_ = counter;
            id_ = counter->Watch(std::move(changed));
        }
    }
    void Stop() {
        if (counter_) {
            counter_->Unwatch(id_);
            counter_ = nullptr;
        }
    }

private:
    MultipleRemaining* counter_ = nullptr;
    int id_ = 0;
};

}  // namespace TarnwickGame
