#include <fmt/format.h>

#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/Commands.h"
#include "engine/Error.h"
#include "gamestate/Version.h"

namespace Tarnwick {

namespace {

// Refuses a data folder that could never hold the game's files, before anything is opened.
CLI::Validator DataFolderCheck() {
    return CLI::Validator(
        [](const std::string& dir) -> std::string {
            if (dir.empty()) {
                return "the data folder must be named";
            }
            std::error_code ec;
            if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) {
                return "not a folder: " + dir;
            }
            return "";
        },
        "FOLDER");
}

}  // namespace

int Main(int argc, char** argv) {
    CLI::App app{"Tarnwick: keep a survivor alive in the wilderness, hour by hour, until rescue.",
                 "tarnwick"};
    // The number the main menu shows: one version, kept in the game's own Version component.
    app.set_version_flag("--version", std::string("tarnwick ") +
                                          TarnwickGame::Version::VERSION_TEXT + " " +
                                          std::to_string(TarnwickGame::Version::VERSION));
    // The shared options below may stand before or after a subcommand: a subcommand passes what
    // it does not know on to here.
    app.fallthrough();
    const std::string shared =
        "--data-dir, --content, --seed and --quiet go before or after a subcommand "
        "(tarnwick sim --seed 3 or tarnwick --seed 3 sim).";
    app.footer(shared + " Each subcommand has its own --help.");
    AppOptions options;
    app.add_option("--data-dir", options.dataDir,
                   "Folder of save files and preferences (default: per user)")
        ->envname("TARNWICK_DATA_DIR")
        ->check(DataFolderCheck());
    app.add_option("--content", options.contentDir,
                   "Folder of the game's content (scenes, art, sound)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--seed", options.seed, "Seed of the random source, to replay a game exactly");
    app.add_flag("--quiet", options.quiet, "Write no log lines to standard error");

    int exitCode = 0;
    AddGameOptions(app);
    // "tarnwick play ..." is the game itself, as with no subcommand: its options fall through.
    CLI::App* play = app.add_subcommand("play", "Play the game (the same as no subcommand)");
    play->fallthrough();
    AddSaveCommand(app, options, exitCode);
    AddCheckCommand(app, options, exitCode);
    AddFmtCommand(app, options, exitCode);
    AddSimCommand(app, options, exitCode);

    for (CLI::App* subcommand : app.get_subcommands({})) {
        subcommand->footer(shared);
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    } catch (const std::exception& e) {
        // A subcommand runs inside the parse; one that cannot start (no content, say) ends here.
        std::cerr << "tarnwick: " << e.what() << "\n";
        return 1;
    }
    if (app.get_subcommands().empty() || play->parsed()) {
        try {
            return RunGame(options);
        } catch (const std::exception& e) {
            std::cerr << "tarnwick: " << e.what() << "\n";
            return 1;
        }
    }
    return exitCode;
}

}  // namespace Tarnwick
