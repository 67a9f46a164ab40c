#include "app/TextPlayer.h"

#include <charconv>

#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/ui/Platform.h"

namespace Tarnwick {

using TarnwickSim::SimScreen;

namespace {

const char* const HELP = "（输入按钮的编号再按回车；q 返回；只按回车再看一遍这一屏）\n";
const char* const SCROLL_HELP = "（这个列表可以翻：+ 往下，- 往上）\n";

// Digits stand for any digits: "08:41" after "08:40" is the same label counting on.
std::string WithoutNumbers(std::string_view text) {
    std::string shape(text);
    for (char& c : shape) {
        if (c >= '0' && c <= '9') {
            c = '0';
        }
    }
    return shape;
}

std::string_view Trimmed(std::string_view line) {
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) {
        return {};
    }
    const std::size_t end = line.find_last_not_of(" \t\r");
    return line.substr(start, end - start + 1);
}

// A blank line starts a screen, so a label's paragraphs are written without one between them;
// within a button its lines are one.
std::string AsLines(std::string_view text, const char* lineBreak) {
    std::string lines;
    for (char c : text) {
        if (c == '\n') {
            if (!lines.empty() && !lines.ends_with(lineBreak)) {
                lines += lineBreak;
            }
        } else {
            lines += c;
        }
    }
    while (lines.ends_with(lineBreak)) {
        lines.resize(lines.size() - std::string_view(lineBreak).size());
    }
    return lines;
}

// A button is told by its words; one without any (an arrow, a bar to tap) by its object's name.
std::string NameOf(const SimScreen::ReadScreen::Offer& offer) {
    if (!offer.text.empty()) {
        return AsLines(offer.text, " ");
    }
    return offer.path.substr(offer.path.rfind('/') + 1);
}

std::vector<std::string> PathsOf(const SimScreen::ReadScreen& read) {
    std::vector<std::string> paths;
    for (const auto& offer : read.buttons) {
        paths.push_back(offer.path);
    }
    return paths;
}

}  // namespace

TextPlayer::TextPlayer(Engine::Context& context, std::ostream& out, Style style)
    : context_(context), out_(out), style_(style), screen_(context) {}

void TextPlayer::Look(double now) {
    now_ = now;
    read_ = screen_.Read();
    std::vector<std::string> buttons = PathsOf(read_);
    if (buttons != seenButtons_) {
        seenButtons_ = std::move(buttons);
        stillSince_ = now;
    }
    if (writtenButtons_ == seenButtons_) {
        WriteNewLines();
    } else if (now - stillSince_ >= SETTLE_SECONDS) {
        WriteScreen();
    }
}

bool TextPlayer::Ready() const {
    return writtenButtons_ == seenButtons_ && now_ - stillSince_ >= SETTLE_SECONDS;
}

std::string TextPlayer::Number(std::size_t index) const {
    const std::string number = "[" + std::to_string(index + 1) + "]";
    return style_.marked ? "\x1b[1m" + number + "\x1b[0m" : number;
}

void TextPlayer::WriteScreen() {
    std::string lines;
    for (std::size_t row = 0; row < read_.rows.size(); ++row) {
        const std::size_t end =
            row + 1 < read_.rows.size() ? read_.rows[row + 1] : read_.pieces.size();
        std::string line;
        for (std::size_t i = read_.rows[row]; i < end; ++i) {
            line += (line.empty() ? "" : "  ") + AsLines(read_.pieces[i].text, "\n");
        }
        if (!line.empty()) {
            lines += line + "\n";
        }
    }
    numbered_ = read_.buttons;
    for (std::size_t i = 0; i < numbered_.size(); ++i) {
        lines += Number(i) + " " + NameOf(numbered_[i]) + "\n";
    }
    if (read_.scrolls) {
        lines += SCROLL_HELP;
    }
    // A screen with nothing to read (a blank moment between two) is not written.
    if (!lines.empty()) {
        out_ << "\n" << lines;
    }
    if (!helpGiven_ && !numbered_.empty()) {
        helpGiven_ = true;
        out_ << HELP;
    }
    out_ << std::flush;
    writtenButtons_ = seenButtons_;
    told_.clear();
    Remember();
}

void TextPlayer::WriteNewLines() {
    bool wrote = false;
    for (const SimScreen::Seen& piece : read_.pieces) {
        if (piece.isBar) {
            continue;
        }
        auto told = told_.find(piece.object);
        if (told == told_.end() || WithoutNumbers(told->second) != WithoutNumbers(piece.text)) {
            out_ << AsLines(piece.text, "\n") << "\n";
            wrote = true;
        }
    }
    if (wrote) {
        out_ << std::flush;
    }
    Remember();
}

// What is told now; a label that goes away and comes back is told again.
void TextPlayer::Remember() {
    std::unordered_map<const Engine::SceneObject*, std::string> now;
    for (const SimScreen::Seen& piece : read_.pieces) {
        if (!piece.isBar) {
            now[piece.object] = piece.text;
        }
    }
    told_ = std::move(now);
}

void TextPlayer::Type(std::string_view line) {
    const std::string_view typed = Trimmed(line);
    // Whatever it was, the screen is looked at afresh before the next line is taken.
    stillSince_ = now_;
    if (typed.empty()) {
        WriteScreen();
        return;
    }
    if (typed == "q" || typed == "Q") {
        out_ << "→ 返回\n" << std::flush;
        auto* platform = context_.Service<Engine::Platform>();
        Engine::Scene* scene = context_.ActiveScene();
        if (platform && scene) {
            platform->PressBackKey(scene->Root());
        }
        return;
    }
    if (typed == "+" || typed == "-") {
        if (screen_.ScrollPages(typed == "+" ? 1 : -1)) {
            out_ << (typed == "+" ? "→ 往下翻\n" : "→ 往上翻\n") << std::flush;
            // What came into view is written as a new screen even when no button changed.
            writtenButtons_.reset();
        } else {
            out_ << "（这一屏没有可以翻的列表）\n" << std::flush;
        }
        return;
    }
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), number);
    if (error != std::errc() || end != typed.data() + typed.size()) {
        out_ << HELP << std::flush;
        return;
    }
    if (number < 1 || number > numbered_.size()) {
        out_ << "（没有编号 " << typed << " 的按钮）\n" << std::flush;
        return;
    }
    const SimScreen::ReadScreen::Offer& offer = numbered_[number - 1];
    const std::string name = NameOf(offer);
    if (!screen_.IsClickable(offer.path)) {
        out_ << "（" << name << " 现在按不了）\n" << std::flush;
        return;
    }
    out_ << "→ " << name << "\n" << std::flush;
    screen_.Click(offer.path);
}

}  // namespace Tarnwick
