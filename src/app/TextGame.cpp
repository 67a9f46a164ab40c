/*
 * Reads a descriptor as text lines, waiting a bounded time for them, and runs the loop that turns
 * those lines into play. In a pass the context's frame runs first, the player then looks at its
 * result, at most one queued line is acted on, and the wait for input sets the pace. Lines that
 * arrive early queue up in order until the screen is ready for them.
 */
#include "app/TextGame.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <deque>
#include <utility>

#include "engine/Context.h"
#include "engine/ui/Platform.h"

namespace Tarnwick {

namespace {

// A steady clock, so a change of the system's time cannot make Now run backward.
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

DescriptorInput::DescriptorInput(int descriptor)
    : descriptor_(descriptor), start_(SteadySeconds()) {}

double DescriptorInput::Now() {
    return SteadySeconds() - start_;
}

std::optional<std::string> DescriptorInput::TakeLine() {
    const std::size_t end = buffer_.find('\n');
    if (end == std::string::npos) {
        if (ended_ && !buffer_.empty()) {
            // The last line needs no line break.
            return std::exchange(buffer_, {});
        }
        return std::nullopt;
    }
    std::string line = buffer_.substr(0, end);
    buffer_.erase(0, end + 1);
    return line;
}

std::optional<std::string> DescriptorInput::Wait(double seconds) {
    // A line already buffered is returned without polling, so one read that brought three lines
    // feeds three calls.
    if (auto line = TakeLine()) {
        return line;
    }
    if (ended_) {
        return std::nullopt;
    }
    pollfd waiting{descriptor_, POLLIN, 0};
    // Rounded up, so a wait of 0.0004 seconds becomes 1 ms rather than a poll that returns at
    // once; a negative wait counts as 0.
    const int ms = static_cast<int>(std::ceil(std::max(seconds, 0.0) * 1000));
    if (poll(&waiting, 1, ms) > 0) {
        char chunk[4096];
        const ssize_t got = read(descriptor_, chunk, sizeof chunk);
        // Zero bytes mean the end of the input. A read broken off by a signal does not, and a
        // later call tries again.
        if (got > 0) {
            buffer_.append(chunk, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            ended_ = true;
        }
    }
    return TakeLine();
}

int TextGame::Play(Engine::Context& context, TextInput& input, std::ostream& out,
                   TextPlayer::Style style, const std::function<void()>& load,
                   const std::function<bool()>& stop) {
    Engine::Platform platform;
    context.ProvideRef(platform);
    load();
    TextPlayer player(context, out, style);
    std::deque<std::string> typed;
    for (;;) {
        const double now = input.Now();
        context.Frame(now);
        if (platform.IsQuitRequested() || (stop && stop())) {
            break;
        }
        player.Look(now);
        if (player.Ready()) {
            if (!typed.empty()) {
                // Type restarts the settling time, so the next queued line waits for a later pass.
                player.Type(typed.front());
                typed.pop_front();
            } else if (input.Ended()) {
                break;
            }
        }
        if (auto line = input.Wait(FRAME_SECONDS)) {
            typed.push_back(std::move(*line));
        }
    }
    // Sent while the platform is still provided: it is a local and is gone once Play returns.
    context.SendApplicationQuit();
    out << std::flush;
    // The scenes outlive this platform; what they disable later finds none rather than this one.
    if (context.Service<Engine::Platform>() == &platform) {
        context.Withdraw<Engine::Platform>();
    }
    return 0;
}

}  // namespace Tarnwick
