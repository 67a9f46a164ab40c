// Playing the game: a scene by name in a window, or one frame of it saved as a picture.
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/Commands.h"
#include "app/TextGame.h"
#include "backends/headless/HeadlessInput.h"
#include "backends/headless/KeyboardFocus.h"
#include "backends/sdl/SdlApp.h"
#include "engine/DataFolder.h"
#include "engine/Error.h"
#include "engine/Prefs.h"
#include "engine/SceneFileCache.h"
#include "engine/SceneLoader.h"
#include "engine/SceneManager.h"
#include "engine/ui/Platform.h"
#include "gamestate/PlayerProfile.h"
#include "gamestate/Version.h"
#include "outcomes/AchievementHandler.h"

namespace Tarnwick {

namespace {

// The options of playing, filled by the command line before RunGame reads them.
struct GameOptions {
    std::string scene = "boot";
    std::string font;
    std::string screenshot;
    double after = 0;
    int width = 540;
    int height = 960;
    int newGameScenario = 0;  // 0: start at the main menu
    int difficulty = 20;
    std::vector<std::string> clicks;  // "PATH@SECONDS", for screenshots of screens deep in play
    bool text = false;                // in the terminal, without a window
};

// The scene the boot scene opens once the start is done.
constexpr const char* MAIN_MENU_SCENE = "mainmenu";
// The --click "path" that stands for the back key.
constexpr const char* BACK_KEY = "Escape";
// The --click "path" that holds down the key showing the number keys' hints from then on.
constexpr const char* HINT_KEY = "Alt";

GameOptions& Options() {
    static GameOptions options;
    return options;
}

}  // namespace

void AddGameOptions(CLI::App& app) {
    GameOptions& o = Options();
    app.add_option("--scene", o.scene, "Scene to play (default: boot)");
    app.add_option("--font", o.font, "Font file to draw text with instead of the one found")
        ->check(CLI::ExistingFile);
    app.add_option("--screenshot", o.screenshot,
                   "Save one frame as a PNG file and end (needs no display)");
    app.add_option("--after", o.after, "Seconds of play before the screenshot (default: 0)")
        ->check(CLI::Validator(
            [](const std::string& value) -> std::string {
                try {
                    std::size_t used = 0;
                    const double seconds = std::stod(value, &used);
                    if (used == value.size() && seconds >= 0) {
                        return "";
                    }
                } catch (const std::exception&) {
                }
                return "takes a number of seconds of at least 0, not " + value;
            },
            "SECONDS"));
    app.add_flag("--text", o.text,
                 "Play in the terminal without a window: each screen as lines of text, the "
                 "buttons numbered; type a number to press one, q to go back");
    app.add_option("--width", o.width, "Window width in pixels (default: 540)")
        ->check(CLI::Range(64, 16384));
    app.add_option("--height", o.height, "Window height in pixels (default: 960)")
        ->check(CLI::Range(64, 16384));
    app.add_option("--new-game", o.newGameScenario,
                   "Go straight into a new game of this scenario (1001 to 1004)")
        ->check(CLI::Range(1001, 1004));
    app.add_option("--difficulty", o.difficulty,
                   "Difficulty of --new-game: 10, 20 or 30 (default: 20)")
        ->check(CLI::IsMember({10, 20, 30}));
    app.add_option("--click", o.clicks,
                   "Click the object at PATH after SECONDS of play (PATH@SECONDS, repeatable, in "
                   "time order): virtual seconds with --screenshot, real ones in the window; "
                   "Escape@SECONDS presses the back key, and Tab, Shift+Tab, Up, Down, Left, "
                   "Right, Enter, Space, PageUp, PageDown, 1 to 9 and Alt (held from then on) the "
                   "keyboard's keys")
        ->check([](const std::string& value) -> std::string {
            const auto at = value.rfind('@');
            if (at == std::string::npos || at == 0) {
                return "expected PATH@SECONDS, for instance Screens/Location/Actions/Travel@3";
            }
            try {
                std::size_t used = 0;
                const double seconds = std::stod(value.substr(at + 1), &used);
                if (used != value.size() - at - 1 || seconds < 0) {
                    return "the seconds after @ must be a number of at least 0";
                }
            } catch (const std::exception&) {
                return "the seconds after @ must be a number of at least 0";
            }
            return "";
        });
}

namespace {

// Writes the choices the main menu would hand over, so the survival scene sets up that game.
void WriteNewGameChoice(Engine::Context& context, const GameOptions& o) {
    Engine::Prefs* prefs = context.Service<Engine::Prefs>();
    if (!prefs) {
        throw Engine::Error("there are no stored preferences to hand the new game over in");
    }
    // Stored preferences older than the last wipe are wiped first, as the game does on start, so
    // that the wipe cannot take the hand-over with it.
    using TarnwickGame::Version;
    const char* wiped = Version::PREFS_RESETED_SCORES_IN_VERSION;
    if (!prefs->HasKey(wiped) || prefs->GetInt(wiped) < Version::MUST_RESET_SCORE_IN_VERSION) {
        prefs->DeleteAll();
        prefs->SetInt(wiped, Version::VERSION);
    }
    prefs->SetInt("is_new_game_selected", 1);
    prefs->SetInt("new_game_scenarioid", o.newGameScenario);
    prefs->SetInt("starting_difficulty", o.difficulty);
    prefs->Save();
}

// Loads the scene asked for, or the survival scene set up for the new game asked for.
void LoadFirstScene(Engine::Context& context, const std::string& contentDir) {
    const GameOptions& o = Options();
    auto& scenes = context.Provide(std::make_unique<Engine::SceneManager>(context, contentDir));
    if (o.newGameScenario != 0) {
        WriteNewGameChoice(context, o);
        scenes.LoadScene("survival");
        // The slot is chosen as the first scene would before the game's first frame reads it.
        if (auto* profile = TarnwickGame::PlayerProfile::Instance(context)) {
            profile->InitPlayerId();
            profile->SelectPlayer(profile->GetPlayerId());
        }
        // And the slot's achievements, which the first scene would load.
        if (auto* achievements = TarnwickGame::AchievementHandler::Instance(context)) {
            achievements->Init();
            achievements->LoadCurrentPlayerAchievements();
        }
    } else {
        scenes.LoadScene(o.scene);
    }
}

volatile std::sig_atomic_t stopSignal = 0;

// The game in the terminal, on standard input and output; a signal ends it as closing the window
// does, with the running game saved.
int RunTextGame(Engine::Context& context, const std::string& contentDir) {
    if (!Options().screenshot.empty() || !Options().clicks.empty()) {
        std::cerr << "tarnwick: --text plays in the terminal; --screenshot and --click need the "
                     "window\n";
        return 2;
    }
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int) { stopSignal = 1; });
    }
    TextPlayer::Style style;
    const char* term = std::getenv("TERM");
    style.marked = isatty(STDOUT_FILENO) && !std::getenv("NO_COLOR") &&
                   !(term && std::string_view(term) == "dumb");
    DescriptorInput input(STDIN_FILENO);
    return TextGame::Play(
        context, input, std::cout, style, [&] { LoadFirstScene(context, contentDir); },
        [] { return stopSignal != 0; });
}

}  // namespace

int RunGame(const AppOptions& given) {
    const GameOptions& o = Options();
    AppOptions options = given;
    // In the terminal log lines would break into the screens' lines; the log file has them.
    options.quiet = options.quiet || o.text;
    auto context = MakeGameContext(options);
    const std::string contentDir = options.ResolvedContentDir();
    const std::filesystem::path sceneFile =
        std::filesystem::path(contentDir) / Engine::SceneLoader::FileOfScene(o.scene);
    if (!std::filesystem::exists(sceneFile)) {
        std::cerr << "tarnwick: there is no scene \"" << o.scene << "\" (looked for "
                  << sceneFile.string() << "); try --scene gallery\n";
        return 1;
    }
    // The first scene, and the menu the boot scene goes on to, are read on a thread of their own
    // while the font and the window open.
    std::vector<std::string> firstFiles{Engine::SceneLoader::FileOfScene(
        o.newGameScenario != 0 ? std::string_view("survival") : std::string_view(o.scene))};
    if (o.newGameScenario == 0 && o.scene == "boot") {
        firstFiles.push_back(Engine::SceneLoader::FileOfScene(MAIN_MENU_SCENE));
    }
    const Engine::SceneFileCache::ReadAhead readAhead(contentDir, std::move(firstFiles));
    if (o.text) {
        return RunTextGame(*context, contentDir);
    }
    Engine::SdlAppOptions window;
    window.contentDir = contentDir;
    window.font = o.font;
    window.width = o.width;
    window.height = o.height;
    window.screenshot = o.screenshot;
    window.after = o.after;
    // Under the leak checker everything is torn down, so that what it reports at exit is real.
    window.endsProcess = !Engine::LEAK_CHECKED_BUILD;
    struct ScriptedClick {
        std::string path;
        double at;
    };
    std::vector<ScriptedClick> script;
    for (const std::string& click : o.clicks) {
        const auto at = click.rfind('@');
        script.push_back({click.substr(0, at), std::stod(click.substr(at + 1))});
    }
    Engine::HeadlessInput clicker(*context);
    Engine::SdlApp* windowApp = nullptr;
    const auto click = [&](const std::string& path) {
        try {
            if (windowApp && Engine::KeyboardFocus::IsKeyName(path)) {
                windowApp->Keyboard().PressKey(path);
                return;
            }
            if (windowApp && path == HINT_KEY) {
                windowApp->Keyboard().HoldHintKey(true);
                return;
            }
            if (path == BACK_KEY) {
                auto* platform = context->Service<Engine::Platform>();
                Engine::Scene* scene = context->ActiveScene();
                if (platform && scene) {
                    platform->PressBackKey(scene->Root());
                }
                return;
            }
            clicker.Click(path);
        } catch (const std::exception& e) {
            // The picture is still taken: it shows why the click could not land.
            context->Logger().Error(std::string("--click ") + path + ": " + e.what());
        }
    };
    std::size_t nextClick = 0;
    window.afterScreenshotFrame = [&](double now) {
        while (nextClick < script.size() && script[nextClick].at <= now + 1e-9) {
            click(script[nextClick++].path);
        }
    };
    if (o.screenshot.empty()) {
        // In the window the clicks wait as timers do, so a sleeping window wakes for them.
        for (const ScriptedClick& scripted : script) {
            context->Routine().After(scripted.at, [&click, path = scripted.path] { click(path); });
        }
    }
    // Until the window shows its first picture, what the start writes (the slot's profile as the
    // menu opens, a first start's preferences and font note) waits in memory: flushing it to disk
    // came before that picture. The window writes it all after the first present; this, whatever
    // way the run ends.
    const Engine::DataFolder* folder = context->Service<Engine::DataFolder>();
    struct WritesReleased {
        Engine::Context& context;
        const Engine::DataFolder* folder;
        ~WritesReleased() {
            if (folder) {
                for (const std::string& error : folder->ReleaseHeldWrites()) {
                    context.Logger().Error(error);
                }
            }
        }
    } released{*context, o.screenshot.empty() ? folder : nullptr};
    if (released.folder) {
        released.folder->HoldWrites();
    }
    Engine::SdlApp app(*context, window);
    windowApp = &app;
    // The font first: without one nothing can be shown, and the message says what to install. A
    // font noted by an earlier start opens on a thread of its own while the first scene loads and
    // the window opens.
    app.StartOpeningFont();
    if (o.screenshot.empty()) {
        app.StartVideo();
    }
    LoadFirstScene(*context, contentDir);
    return app.Run();
}

}  // namespace Tarnwick
