// Playing the game: a scene by name in a window, or one frame of it saved as a picture.
#include <filesystem>
#include <iostream>

#include "app/Commands.h"
#include "backends/sdl/SdlApp.h"
#include "engine/Error.h"
#include "engine/SceneLoader.h"
#include "engine/SceneManager.h"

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
};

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
        ->check(CLI::NonNegativeNumber);
    app.add_option("--width", o.width, "Window width in pixels (default: 540)")
        ->check(CLI::Range(64, 16384));
    app.add_option("--height", o.height, "Window height in pixels (default: 960)")
        ->check(CLI::Range(64, 16384));
}

int RunGame(const AppOptions& options) {
    const GameOptions& o = Options();
    auto context = MakeGameContext(options);
    const std::string contentDir = options.ResolvedContentDir();
    const std::filesystem::path sceneFile =
        std::filesystem::path(contentDir) / Engine::SceneLoader::FileOfScene(o.scene);
    if (!std::filesystem::exists(sceneFile)) {
        std::cerr << "tarnwick: there is no scene \"" << o.scene << "\" (looked for "
                  << sceneFile.string() << "); try --scene gallery\n";
        return 1;
    }
    Engine::SdlAppOptions window;
    window.contentDir = contentDir;
    window.font = o.font;
    window.width = o.width;
    window.height = o.height;
    window.screenshot = o.screenshot;
    window.after = o.after;
    Engine::SdlApp app(*context, window);
    // The font first: without one nothing can be shown, and the message says what to install.
    app.OpenFont();
    auto& scenes = context->Provide(std::make_unique<Engine::SceneManager>(*context, contentDir));
    scenes.LoadScene(o.scene);
    return app.Run();
}

}  // namespace Tarnwick
