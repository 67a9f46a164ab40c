// Whole games in the terminal on the real content, typed by a player who reads only what the
// terminal shows.
#include "app/TextGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "backends/headless/HeadlessRunner.h"
#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "sim/SimScreen.h"
#include "support/TempFolder.h"

namespace {

using Tarnwick::TextGame;

// Types, on a virtual clock, one line for each screen the terminal writes: the number of the
// first button it wants, else 1 (on the travel page the first path). It stops at the screen it
// is told to stop at, by default one that offers the way back to the menu: an end.
class Typist : public Tarnwick::TextInput {
public:
    static constexpr double LONGEST_SECONDS = 4 * 3600;  // of virtual time
    // With no new screen for this long, an empty line asks for the screen again.
    static constexpr double PATIENCE_SECONDS = 30;

    using Buttons = std::vector<std::pair<std::string, std::string>>;  // number, words
    using StopAt = std::function<bool(const std::string& screen, const Buttons& buttons)>;

    Typist(std::ostringstream& out, std::vector<std::string> wanted, StopAt stopAt = {})
        : out_(out), wanted_(std::move(wanted)), stopAt_(std::move(stopAt)) {}

    double Now() override { return now_; }
    bool Ended() const override { return ended_; }
    std::optional<std::string> Wait(double seconds) override {
        now_ += seconds;
        if (ended_) {
            return std::nullopt;
        }
        if (now_ > LONGEST_SECONDS) {
            ended_ = true;
            return std::nullopt;
        }
        // A blank line starts a screen; the first one starts the output.
        const std::string written = "\n" + out_.str();
        const std::size_t screen = written.rfind("\n\n");
        if (screen == std::string::npos || screen == lastScreen_) {
            if (now_ - typedAt_ > PATIENCE_SECONDS) {
                typedAt_ = now_;
                return std::string();
            }
            return std::nullopt;
        }
        // A screen is written in one go, its buttons last.
        lastScreen_ = screen;
        typedAt_ = now_;
        ++screens_;
        return Choose(written.substr(screen));
    }

    int Screens() const { return screens_; }
    // The screen it stopped at.
    const std::string& LastScreen() const { return last_; }

private:
    std::optional<std::string> Choose(const std::string& screen) {
        static const std::regex BUTTON(R"(\[(\d+)\] ([^\n]*))");
        Buttons buttons;
        for (std::sregex_iterator it(screen.begin(), screen.end(), BUTTON), end; it != end; ++it) {
            buttons.emplace_back((*it)[1].str(), (*it)[2].str());
        }
        const auto offered = [&](const std::string& want) -> std::optional<std::string> {
            for (const auto& [number, text] : buttons) {
                if (text == want || text.rfind(want + " ", 0) == 0) {
                    return number;
                }
            }
            return std::nullopt;
        };
        if (stopAt_ ? stopAt_(screen, buttons) : offered("回到主菜单").has_value()) {
            ended_ = true;
            last_ = screen;
            return std::nullopt;
        }
        if (buttons.empty()) {
            return std::nullopt;
        }
        for (const std::string& want : wanted_) {
            if (auto number = offered(want)) {
                return number;
            }
        }
        return std::string("1");
    }

    std::ostringstream& out_;
    std::vector<std::string> wanted_;
    StopAt stopAt_;
    std::string last_;
    double now_ = 0;
    double typedAt_ = 0;
    std::size_t lastScreen_ = std::string::npos;
    int screens_ = 0;
    bool ended_ = false;
};

class TextGames : public ::testing::Test {
protected:
    std::unique_ptr<Engine::Context> OpenGame(std::uint32_t seed) {
        Tarnwick::AppOptions options;
        options.dataDir = folder.Path().string();
        options.contentDir = TARNWICK_CONTENT_DIR;
        options.quiet = true;
        options.seed = seed;
        return Tarnwick::MakeGameContext(options);
    }

    std::string Play(Engine::Context& context, Typist& typist) {
        const int code = TextGame::Play(context, typist, out, Tarnwick::TextPlayer::Style{}, [&] {
            context.Provide(std::make_unique<Engine::SceneManager>(context, TARNWICK_CONTENT_DIR))
                .LoadScene("boot");
        });
        EXPECT_EQ(code, 0);
        return out.str();
    }

    TestSupport::TempFolder folder;
    std::ostringstream out;
};

// The menu's way into a new game at the lake, then walking on whenever the location lets.
const std::vector<std::string> NEW_GAME_AND_WALK = {
    "我同意", "跳过", "继续", "覆盖，开始新游戏", "新游戏", "派克湖小屋", "已准备好", "出发",
};

TEST_F(TextGames, AWholeGameFromTheFirstSceneToItsEndByTypedNumbers) {
    auto context = OpenGame(7);
    Typist typist(out, NEW_GAME_AND_WALK);
    const std::string transcript = Play(*context, typist);
    bool ended = false;
    for (const char* ending :
         {"你走出来了！", "你获救了！", "渴死", "冻死", "伤重不治", "蛇毒攻心"}) {
        ended = ended || transcript.find(ending) != std::string::npos;
    }
    EXPECT_TRUE(ended) << "after " << typist.Now() << " s and " << typist.Screens() << " screens:\n"
                       << transcript.substr(transcript.size() > 4000 ? transcript.size() - 4000
                                                                     : 0);
    for (const char* seen : {"塔恩维克 · 荒野求生", "派克湖小屋", "体温", "→ 出发"}) {
        EXPECT_NE(transcript.find(seen), std::string::npos) << seen;
    }
    EXPECT_EQ(transcript.find('\x1b'), std::string::npos) << "no terminal codes into a pipe";
}

// The first location screen of a game: the page's travel and backpack buttons.
bool OnTheLocation(const std::string& screen, const Typist::Buttons& buttons) {
    int found = 0;
    for (const auto& [number, text] : buttons) {
        found += text == "出发" || text == "背包";
    }
    return found == 2 && screen.find("体温") != std::string::npos;
}

// The status line as the terminal wrote it: the screen's first line.
std::string FirstLine(const std::string& screen) {
    const std::size_t start = screen.find_first_not_of('\n');
    return screen.substr(start, screen.find('\n', start) - start);
}

TEST_F(TextGames, AGameStartedInTheTerminalContinuesInTheWindowAndBack) {
    std::string status;
    {
        auto context = OpenGame(11);
        Typist typist(out, NEW_GAME_AND_WALK, [](const std::string& screen, const auto& buttons) {
            return OnTheLocation(screen, buttons);
        });
        Play(*context, typist);
        status = FirstLine(typist.LastScreen());
        context->UnloadActiveScene();
    }
    ASSERT_NE(status.find("天"), std::string::npos) << status;
    {
        // The window's way: the menu's continue, one walk, and the window closed.
        auto context = OpenGame(12);
        auto& scenes = context->Provide(
            std::make_unique<Engine::SceneManager>(*context, TARNWICK_CONTENT_DIR));
        Engine::HeadlessRunner runner(*context, 0.05);
        TarnwickSim::SimScreen screen(*context);
        scenes.LoadScene("boot");
        const auto press = [&](const std::string& path) {
            for (double waited = 0; waited < 60 && !screen.IsClickable(path); waited += 0.05) {
                runner.RunFrame();
            }
            ASSERT_TRUE(screen.IsClickable(path)) << path;
            screen.Click(path);
            runner.RunSeconds(1);
        };
        press("Screens/Home/Continue");
        press("Screens/Location/Actions/Travel");
        EXPECT_NE(status.find(screen.Label("Screens/Hud/Status")), std::string::npos)
            << "the window goes on where the terminal left: " << status;
        press("Screens/Travel/PathA");
        press("Overlays/ActionScreen/Action/Panel/Result/Close");
        status = screen.Label("Screens/Hud/Status");
        context->SendApplicationQuit();
        context->UnloadActiveScene();
    }
    auto context = OpenGame(13);
    out.str("");
    Typist typist(out, {"继续游戏", "继续"}, [](const std::string& screen, const auto& buttons) {
        return OnTheLocation(screen, buttons);
    });
    Play(*context, typist);
    EXPECT_NE(FirstLine(typist.LastScreen()).find(status), std::string::npos)
        << "and the terminal where the window left: " << status << "\n"
        << typist.LastScreen();
}

}  // namespace
