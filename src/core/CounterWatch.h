#pragma once
// A display's hold on the counter it shows: told of each change while it follows one, let go of
// when it stops. CounterDisplay follows in OnEnable and stops in OnDisable, so that a display of
// one counter has no frame step.
#include <functional>
#include <memory>
#include <utility>

#include "core/MultipleRemaining.h"
#include "engine/Component.h"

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
            watchers_ = counter->Watchers();
            id_ = watchers_.lock()->Add(std::move(changed));
        }
    }
    void Stop() {
        if (auto watchers = watchers_.lock()) {
            watchers->Remove(id_);
        }
        watchers_.reset();
    }

private:
    std::weak_ptr<WatcherList> watchers_;  // the counter's, which may go first
    int id_ = 0;
};

// A display of one counter: shown as it is enabled and at each change while enabled.
class CounterDisplay : public Engine::Component {
protected:
    // The counter shown (none: the display only shows itself as enabled).
    virtual MultipleRemaining* ShownCounter() const = 0;
    // Shows the counter as it is now.
    virtual void Show() = 0;

    void OnEnable() override {
        watch_.Follow(ShownCounter(), [this] { Show(); });
        Show();
    }
    void OnDisable() override { watch_.Stop(); }

private:
    CounterWatch watch_;
};

}  // namespace TarnwickGame
