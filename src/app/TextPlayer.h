#pragma once
// The game as plain lines in a terminal. Each screen is written out once it stands still: its
// labels and bars row by row as a player reads them, then the buttons that can be pressed,
// numbered in reading order (the numbers the window's number keys press). What then appears on
// the same screen (a story line, a result) is written as it appears; a label that only counts on
// (the clock, a stat's share) waits for the next screen. The player types a button's number, q
// for the back key, or nothing to have the screen again. Everything is read the way the
// simulated player reads it, by labels, bar fills and hit tests, so no screen needs code here.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sim/SimScreen.h"

namespace Tarnwick {

class TextPlayer {
public:
    // A screen counts as standing still once its buttons have not changed for this long (the
    // window's screens slide in for about half a second).
    static constexpr double SETTLE_SECONDS = 0.5;

    struct Style {
        bool marked = false;  // the numbers in bold: only for a terminal
    };

    TextPlayer(Engine::Context& context, std::ostream& out, Style style);

    // Looks at the screen after the frame at this time and writes what changed.
    void Look(double now);
    // The screen has been written and has stood still since the last look or typed line.
    bool Ready() const;
    // One line the player typed.
    void Type(std::string_view line);

private:
    void WriteScreen();
    void WriteNewLines();
    void Remember();
    std::string Number(std::size_t index) const;

    Engine::Context& context_;
    std::ostream& out_;
    Style style_;
    TarnwickSim::SimScreen screen_;
    TarnwickSim::SimScreen::ReadScreen read_;
    std::vector<std::string> seenButtons_;
    double now_ = 0;
    double stillSince_ = 0;
    std::optional<std::vector<std::string>> writtenButtons_;
    std::vector<TarnwickSim::SimScreen::ReadScreen::Offer> numbered_;
    std::unordered_map<const Engine::SceneObject*, std::string> told_;
    bool helpGiven_ = false;
};

}  // namespace Tarnwick
