#pragma once
// The frame loop of the game in a terminal: frames as the window runs them, at the pace of the
// clock the input keeps, with the lines the player types handed to the TextPlayer one at a time,
// each once the screen before it stands still. It ends when the game asks to quit, when the
// input ends, or when it is told to stop; then the application's quit is sent, which saves a
// running game as closing the window does.
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "app/TextPlayer.h"

namespace Engine {
class Context;
}

namespace Tarnwick {

// Where the typed lines come from and how time passes meanwhile.
class TextInput {
public:
    virtual ~TextInput() = default;
    // Seconds since the start.
    virtual double Now() = 0;
    // Waits at most this long for a line; the line when one came.
    virtual std::optional<std::string> Wait(double seconds) = 0;
    // Nothing more will come.
    virtual bool Ended() const = 0;
};

// Lines from a file descriptor (standard input), on the real clock.
class DescriptorInput : public TextInput {
public:
    explicit DescriptorInput(int descriptor);
    double Now() override;
    std::optional<std::string> Wait(double seconds) override;
    bool Ended() const override { return ended_ && buffer_.empty(); }

private:
    std::optional<std::string> TakeLine();

    int descriptor_;
    std::string buffer_;
    bool ended_ = false;
    double start_;
};

class TextGame {
public:
    // Ten frames a second are enough for lines of text, and keep a waiting game cheap.
    static constexpr double FRAME_SECONDS = 0.1;

    // Plays until the end; `load` loads the first scene once the platform is in place.
    // `stop`, when given, is asked each frame whether to end (a signal came).
    static int Play(Engine::Context& context, TextInput& input, std::ostream& out,
                    TextPlayer::Style style, const std::function<void()>& load,
                    const std::function<bool()>& stop = {});
};

}  // namespace Tarnwick
