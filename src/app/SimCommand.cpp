// tarnwick sim: whole games played headless by a strategy through the real scenes' buttons, many
// at once, with their report on the terminal and as JSON. Exits with 1 when any game logged an
// error, so that a soak run fails on it.
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <system_error>
#include <thread>

#include "app/Commands.h"
#include "sim/SimPool.h"
#include "sim/SimReport.h"
#include "sim/SimStrategy.h"

namespace Tarnwick {

namespace {

struct SimOptions {
    int games = 100;
    std::string scenario = "all";
    std::string difficulty = "all";
    std::uint32_t seed = 1;
    std::string strategy = "careful";
    int jobs = 0;  // 0: one per core
    std::string json;
    bool synced = false;       // the games' folders flushed to disk as a player's are
    std::string timelines;     // a folder that keeps each game's timeline
    bool freshScenes = false;  // every scene built from its files for each game
};

std::vector<int> Choice(const std::string& value, const std::vector<int>& all) {
    if (value == "all") {
        return all;
    }
    return {std::stoi(value)};
}

CLI::Validator OneOrAll(const std::vector<int>& allowed, const char* what) {
    return CLI::Validator(
        [allowed, what](const std::string& value) -> std::string {
            if (value == "all") {
                return "";
            }
            for (int id : allowed) {
                if (value == std::to_string(id)) {
                    return "";
                }
            }
            std::string list;
            for (int id : allowed) {
                list += std::to_string(id) + ", ";
            }
            return fmt::format("no {} {}: use one of {}or all", what, value, list);
        },
        "ID|all");
}

// A bar on the terminal that redraws in place; nothing when standard error is not a terminal.
class ProgressBar {
public:
    explicit ProgressBar(bool shown) : shown_(shown) {}
    void Show(int done, int total) {
        if (!shown_ || total <= 0) {
            return;
        }
        constexpr int WIDTH = 40;
        const int filled = done * WIDTH / total;
        std::fprintf(stderr, "\r[%s%s] %d/%d games", std::string(filled, '#').c_str(),
                     std::string(WIDTH - filled, '.').c_str(), done, total);
        if (done == total) {
            std::fprintf(stderr, "\n");
        }
        std::fflush(stderr);
    }

private:
    bool shown_;
};

int RunSim(const AppOptions& app, const SimOptions& o) {
    std::unique_ptr<TarnwickSim::SimStrategy> probe = TarnwickSim::SimStrategy::Make(o.strategy);
    if (!probe) {
        std::cerr << "tarnwick sim: no strategy \"" << o.strategy << "\"\n";
        return 2;
    }
    const int jobs =
        o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const std::uint32_t seed = app.seed ? *app.seed : o.seed;
    const auto plans = TarnwickSim::SimPool::Plan(
        o.games, Choice(o.scenario, TarnwickSim::SimGame::Scenarios()),
        Choice(o.difficulty, TarnwickSim::SimGame::Difficulties()), seed, o.strategy);
    AppOptions base = app;
    base.quiet = true;
    base.throwawayData = !o.synced;
    TarnwickSim::SimGame game(
        [base](std::uint32_t gameSeed, const std::filesystem::path& dataDir) {
            AppOptions options = base;
            options.dataDir = dataDir.string();
            options.seed = gameSeed;
            return MakeGameContext(options);
        },
        app.ResolvedContentDir());
    game.SetPrototypes(!o.freshScenes);
    if (!o.timelines.empty()) {
        std::error_code made;
        std::filesystem::create_directories(o.timelines, made);
        game.SetTimelineFolder(o.timelines);
    }
    const std::filesystem::path workDir =
        std::filesystem::temp_directory_path() / fmt::format("tarnwick-sim-{}", ::getpid());
    ProgressBar bar(!app.quiet && ::isatty(STDERR_FILENO));
    const auto start = std::chrono::steady_clock::now();
    std::vector<TarnwickSim::SimGameResult> results;
    try {
        results = TarnwickSim::SimPool::Run(game, plans, jobs, workDir,
                                            [&bar](int done, int total) { bar.Show(done, total); });
    } catch (const std::exception& e) {
        std::cerr << "tarnwick sim: " << e.what() << "\n";
        std::error_code ec;
        std::filesystem::remove_all(workDir, ec);
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::error_code ec;
    std::filesystem::remove_all(workDir, ec);
    TarnwickSim::SimReport report;
    for (const auto& result : results) {
        report.Add(result);
    }
    std::cout << report.Text(seconds, jobs);
    if (!o.json.empty()) {
        std::ofstream out(o.json, std::ios::binary | std::ios::trunc);
        out << report.Json(seconds, jobs, o.strategy, seed);
        if (!out) {
            std::cerr << "tarnwick sim: cannot write the report to " << o.json << "\n";
            return 1;
        }
    }
    return report.Errors() > 0 ? 1 : 0;
}

}  // namespace

void AddSimCommand(CLI::App& app, const AppOptions& options, int& exitCode) {
    auto o = std::make_shared<SimOptions>();
    CLI::App* sim =
        app.add_subcommand("sim", "Play whole games headless with a strategy and report them");
    sim->add_option("--games", o->games, "How many games (default: 100)")
        ->check(CLI::Range(1, 10000000));
    sim->add_option("--scenario", o->scenario, "Scenario 1001 to 1004, or all (default)")
        ->check(OneOrAll(TarnwickSim::SimGame::Scenarios(), "scenario"));
    sim->add_option("--difficulty", o->difficulty, "Level 10, 20 or 30, or all (default)")
        ->check(OneOrAll(TarnwickSim::SimGame::Difficulties(), "difficulty"));
    sim->add_option("--seed", o->seed,
                    "Seed of the run: the same seed plays the same games (default: 1)");
    std::string names;
    for (const auto& name : TarnwickSim::SimStrategy::Names()) {
        names += (names.empty() ? "" : ", ") + name;
    }
    sim->add_option("--strategy", o->strategy, "How to play: " + names + " (default: careful)")
        ->check(CLI::IsMember(TarnwickSim::SimStrategy::Names()));
    sim->add_option("--jobs", o->jobs, "Games played at once (default: one per core)")
        ->check(CLI::Range(1, 1024));
    sim->add_option("--json", o->json, "Also write the report as JSON to this file");
    sim->add_option("--timelines", o->timelines,
                    "Keep each game's timeline in this folder, as "
                    "timeline-SCENARIO-LEVEL-SEED.dat (draw one with save chart)");
    sim->add_flag("--synced", o->synced,
                  "Flush every write of the games to disk, as a player's folder is (slower; the "
                  "report is the same)");
    sim->add_flag("--fresh-scenes", o->freshScenes,
                  "Build every scene from its files for each game rather than copy the scenes "
                  "built once per worker (slower; the report is the same)");
    sim->callback([&options, &exitCode, o] { exitCode = RunSim(options, *o); });
}

}  // namespace Tarnwick
