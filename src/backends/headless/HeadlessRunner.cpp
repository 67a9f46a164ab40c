#include "backends/headless/HeadlessRunner.h"

#include <algorithm>

namespace Engine {

void HeadlessRunner::RunFrame() {
    RunFrameOf(step_);
}

void HeadlessRunner::RunFrameOf(double seconds) {
    if (first_) {
        first_ = false;
    } else {
        now_ += seconds;
    }
    RunScriptDue();
    context_.Frame(now_);
}

void HeadlessRunner::At(double virtualSeconds, std::function<void()> call) {
    script_.push_back(Scripted{virtualSeconds, nextOrder_++, std::move(call)});
}

void HeadlessRunner::RunScriptDue() {
    while (!script_.empty()) {
        // The earliest due call first; a call may script more.
        auto next = std::min_element(script_.begin(), script_.end(), [](auto& a, auto& b) {
            return a.at != b.at ? a.at < b.at : a.order < b.order;
        });
        if (next->at > now_ + 1e-9) {
            return;
        }
        auto call = std::move(next->call);
        script_.erase(next);
        call();
    }
}

void HeadlessRunner::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        RunFrame();
    }
}

void HeadlessRunner::RunSeconds(double seconds) {
    if (first_) {
        RunFrame();
    }
    // A small tolerance so that 2.5 s at 1/60 s steps ends on the frame that reaches it.
    const double end = now_ + seconds - 1e-9;
    while (now_ < end) {
        RunFrame();
    }
}

}  // namespace Engine
