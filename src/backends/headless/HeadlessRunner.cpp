#include "backends/headless/HeadlessRunner.h"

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
    context_.Frame(now_);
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
